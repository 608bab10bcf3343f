// SPDX-License-Identifier: MIT
// The program: the application, its one window, and the event loop until that window closes.
#include "ui/Unite_Tavelor.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
    ApplicationTavelor application(argc, argv);
    installer_bureau();
    installer_traduction_qt();
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
