// SPDX-License-Identifier: MIT
// The program: the application, its one window, and the event loop until that window closes.
#include "ui/Unite_Tavelor.h"
#include "ui/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    installer_bureau();
    installer_traduction_qt();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
