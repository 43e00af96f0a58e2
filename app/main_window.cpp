#include "app/main_window.h"

#include "i18n/catalogue.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zt::app {

MainWindow::MainWindow(Callbacks callbacks, QWidget* parent)
    : QMainWindow(parent)
    , callbacks_(std::move(callbacks))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zentor Timer"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* topBar = new QHBoxLayout;
    helpButton_ = new QToolButton(central);
    helpButton_->setObjectName(QStringLiteral("SpeedButton8"));
    optionsButton_ = new QToolButton(central);
    optionsButton_->setObjectName(QStringLiteral("SpeedButton7"));
    topBar->addWidget(helpButton_);
    topBar->addWidget(optionsButton_);
    topBar->addStretch();
    layout->addLayout(topBar);
    layout->addStretch();
    activateButton_ = new QPushButton(central);
    activateButton_->setObjectName(QStringLiteral("btn_Aktywuj"));
    layout->addWidget(activateButton_);
    setCentralWidget(central);

    connect(activateButton_, &QPushButton::clicked, this, [this] {
        if (callbacks_.activate)
            callbacks_.activate();
    });
}

void MainWindow::applyTexts(const i18n::Catalogue& catalogue)
{
    helpButton_->setText(catalogue.text(QStringLiteral("000002")));
    optionsButton_->setText(catalogue.text(QStringLiteral("000003")));
    activateButton_->setText(catalogue.text(QStringLiteral("000072")));
    activateButton_->setToolTip(activateButton_->text() + QStringLiteral(" (F2)"));
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!hotKeyFocused_) {
        switch (event->key()) {
        case Qt::Key_F1:
            if (callbacks_.about)
                callbacks_.about();
            return;
        case Qt::Key_F2:
            activateButton_->click();
            return;
        case Qt::Key_Escape:
            if (callbacks_.escCloses && callbacks_.escCloses())
                close();
            return;
        default:
            break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (callbacks_.mayClose && !callbacks_.mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (callbacks_.moved)
        callbacks_.moved();
}

}  // namespace zt::app
