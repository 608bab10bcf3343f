#!/bin/sh
# SPDX-License-Identifier: MIT
# A small sweep cut into shards that GNU parallel runs, one of them killed midway: parallel's job
# log marks it failed, --resume-failed runs it alone again, and the merged shards give the bytes
# of one run. Usage: parts_parallel.sh TAVELOR_SOLVE
set -eu
solve=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
regles="--variantes --grandes-de 20-26 --cibles 990-999 --taches 1"

# Shard 3, the first time only, is killed by SIGTERM a moment after it starts: alone on one
# thread it takes several times that.
cat > part.sh <<SCRIPT
#!/bin/sh
k=\$1
if [ "\$k" = 3 ] && [ ! -e tuee ]; then
    touch tuee
    "$solve" $regles --part \$k/4 > part\$k.csv &
    pid=\$!
    sleep 0.2
    kill -TERM \$pid
    wait \$pid
    exit \$?
fi
exec "$solve" $regles --part \$k/4 > part\$k.csv
SCRIPT
chmod +x part.sh

"$solve" $regles > un.csv

if parallel --will-cite --joblog journal -j 4 ./part.sh ::: 1 2 3 4; then
    echo "the killed shard was not reported failed" >&2
    exit 1
fi
# One failed job in the log: shard 3, ended by a signal or with a status not 0.
[ "$(awk 'NR > 1 && ($7 != 0 || $8 != 0)' journal | wc -l)" = 1 ] || {
    cat journal >&2
    exit 1
}
if "$solve" --fusionner part1.csv part2.csv part3.csv part4.csv > /dev/null 2> erreur; then
    echo "a shard cut short was merged" >&2
    exit 1
fi
grep -q "part3.csv : part incomplète" erreur
cp part1.csv avant1.csv
parallel --will-cite --joblog journal --resume-failed -j 4 ./part.sh ::: 1 2 3 4
cmp part1.csv avant1.csv # not run again
[ "$(awk 'NR > 1' journal | wc -l)" = 5 ]
"$solve" --fusionner part4.csv part2.csv part1.csv part3.csv | cmp - un.csv
echo ok
