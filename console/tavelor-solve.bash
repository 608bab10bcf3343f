# SPDX-License-Identifier: MIT
# bash completion for tavelor-solve: the options of the mode the words so far choose, each once
# where the mode wants it once, none that would clash with one given, and the values of
# --cibles and --taches.

_tavelor_solve() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    case $prev in
    --cibles)
        COMPREPLY=($(compgen -W '100-999' -- "$cur"))
        return
        ;;
    --taches)
        COMPREPLY=($(compgen -W "$(nproc 2>/dev/null)" -- "$cur"))
        return
        ;;
    esac

    # What the words before this one say: the mode, the options given, an entry begun.
    local bilan= entree= vus=' ' i mot
    for ((i = 1; i < COMP_CWORD; i++)); do
        mot=${COMP_WORDS[i]}
        case $mot in
        --)
            return
            ;;
        --cibles | --taches)
            ((i++))
            ;;
        --bilan)
            bilan=1
            ;;
        -*) ;;
        *)
            entree=1
            ;;
        esac
        vus+="$mot "
    done
    [[ $cur == -* ]] || return

    local options=() o
    if [[ -n $bilan ]]; then
        options=(--cibles --csv --json --taches --help)
    else
        options=(--plus-court --plus-proche --toutes --json --taches --help --version)
        # --bilan makes the other mode, whose options these words would not be.
        if [[ -z $entree && $vus != *' --plus-'* && $vus != *' --toutes '* ]]; then
            options+=(--bilan)
        fi
    fi
    local offerts=()
    for o in "${options[@]}"; do
        [[ $vus == *" $o "* ]] && continue
        # --csv and --json write the whole game two ways: one of them.
        [[ -n $bilan && $o == --csv && $vus == *' --json '* ]] && continue
        [[ -n $bilan && $o == --json && $vus == *' --csv '* ]] && continue
        # So do --toutes and --plus-court, in place of the steps.
        [[ $o == --toutes && $vus == *' --plus-court '* ]] && continue
        [[ $o == --plus-court && $vus == *' --toutes '* ]] && continue
        offerts+=("$o")
    done
    COMPREPLY=($(compgen -W "${offerts[*]}" -- "$cur"))
}
complete -F _tavelor_solve tavelor-solve
