// The floor for start-up measurements: an empty Qt 6 main window and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>
#include <unistd.h>

class BareWindow : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* e) override {
    QMainWindow::paintEvent(e);
    // The measuring script asks us to leave as soon as the window has been drawn once.
    if (!reported_ && qEnvironmentVariableIsSet("KW_EXIT_WHEN_SHOWN")) {
      reported_ = true;
      QTimer::singleShot(0, [] { _exit(0); });
    }
  }

 private:
  bool reported_ = false;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow w;
  w.setWindowTitle("Bare");
  w.resize(724, 489);
  w.show();
  return app.exec();
}
