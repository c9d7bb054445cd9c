// The message and input boxes of the station over QMessageBox and QInputDialog: the operator code is typed
// masked; the type grows with the station's screen; with no window manager the title shows inside the box; the
// keys go to the default button.
#include "station/QtDialogs.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace oribel;

namespace {

struct Seen {
    QString title;
    QString label;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QString shownText;
};

// Answers the next input box once it is open: types `typed` and clicks OK, or cancels it.
void answerNextBox(Seen& seen, const QString& typed, bool accept) {
    QTimer::singleShot(0, [&seen, typed, accept] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            answerNextBox(seen, typed, accept);
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>();
        if (!edit) {
            dialog->reject();
            return;
        }
        seen = {dialog->windowTitle(), dialog->labelText(), edit->echoMode(), edit->text()};
        edit->clear();
        edit->insert(typed);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

// Hands the next box to `look` once it is open, then closes it.
void lookAtNextBox(const std::function<void(QDialog*)>& look) {
    QTimer::singleShot(0, [look] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            lookAtNextBox(look);
            return;
        }
        // The keyboard goes to the box once it is the active window.
        if (!QTest::qWaitForWindowActive(box))
            qWarning("la boîte n'est pas devenue active");
        look(box);
        box->done(QDialog::Rejected);
    });
}

// What a box showed while open.
struct Shown {
    QString heading; // a bold text above the message, or empty
    bool headingBold = false;
    QString message;
    double messagePoints = 0;
    QString family;
    double buttonPoints = 0;
    QString focus; // the text of the button that has the keyboard, or the object name of another control
    QString defaultButton;
};

double pointsOf(const QWidget* widget) {
    return widget ? widget->font().pointSizeF() : 0;
}

} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void secretIsTypedMasked_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Annuler") << false;
    }
    void secretIsTypedMasked() {
        QFETCH(bool, accept);
        QtDialogs dialogs;
        Seen seen;
        answerNextBox(seen, "Clé 12", accept);
        const std::optional<std::string> typed = dialogs.secret("Tapez le code opérateur :", "Code opérateur");
        QCOMPARE(seen.echo, QLineEdit::Password);
        QCOMPARE(seen.title, QString("Code opérateur"));
        QCOMPARE(seen.label, QString("Tapez le code opérateur :"));
        QCOMPARE(seen.shownText, QString());
        if (accept)
            QCOMPARE(typed, std::optional<std::string>("Clé 12"));
        else
            QVERIFY(!typed);
    }

    void initTestCase() { installFontSubstitutions(); }

    void messageBoxFitsTheStation_data() {
        QTest::addColumn<float>("ratioX");
        QTest::addColumn<float>("ratioY");
        QTest::addColumn<bool>("inside");
        QTest::newRow("640x480, titre dedans") << 1.0f << 1.0f << true;
        QTest::newRow("1920x1080, titre dedans") << 3.0f << 2.25f << true;
        QTest::newRow("800x600, titre dedans") << 1.25f << 1.25f << true;
        QTest::newRow("1920x1080, titre dessiné par le gestionnaire de fenêtres") << 3.0f << 2.25f << false;
    }
    void messageBoxFitsTheStation() {
        QFETCH(float, ratioX);
        QFETCH(float, ratioY);
        QFETCH(bool, inside);
        // Offscreen no window manager draws titles: by default they show inside.
        QVERIFY(!windowManagerDrawsTitles());
        QtDialogs dialogs;
        const Ratios ratios{ratioX, ratioY};
        dialogs.setRatios(&ratios);
        if (!inside)
            dialogs.setTitleInside(false);
        Shown shown;
        lookAtNextBox([&shown](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            auto* informative = box->findChild<QLabel*>("qt_msgbox_informativelabel");
            const bool heading = informative && informative->isVisible();
            shown.heading = heading ? label->text() : QString();
            shown.headingBold = heading && label->font().bold();
            shown.message = heading ? informative->text() : label->text();
            shown.messagePoints = pointsOf(heading ? informative : label);
            shown.family = QFontInfo((heading ? informative : label)->font()).family();
            shown.buttonPoints = pointsOf(box->defaultButton());
            shown.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            QWidget* focus = QApplication::focusWidget();
            auto* button = qobject_cast<QPushButton*>(focus);
            shown.focus = button ? button->text() : focus ? focus->objectName() : QString();
        });
        const DialogAnswer answer =
            dialogs.message("Souhaitez vous imprimer vos résultats ?\r\nSur l'imprimante", "Impression Oribel EPP",
                            MessageIcon::Question, MessageButtons::YesNo);
        QCOMPARE(answer, DialogAnswer::No); // closed as Escape does
        QCOMPARE(shown.heading, inside ? QString("Impression Oribel EPP") : QString());
        QCOMPARE(shown.headingBold, inside);
        QCOMPARE(shown.message, QString("Souhaitez vous imprimer vos résultats ?\nSur l'imprimante"));
        // The screens' rule: the design size times the height ratio, in the station's type.
        QCOMPARE(shown.messagePoints, 8.25 * ratioY);
        QCOMPARE(shown.buttonPoints, 8.25 * ratioY);
        QCOMPARE(shown.family, QString("Liberation Sans"));
        QCOMPARE(shown.defaultButton, QString("Oui"));
        QCOMPARE(shown.focus, QString("Oui"));
    }

    // Enter presses the default button: Oui for a question, Non for one whose safe answer is no.
    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<DialogAnswer>("answer");
        QTest::newRow("YesNo") << MessageButtons::YesNo << "Oui" << DialogAnswer::Yes;
        QTest::newRow("YesNoDefaultNo") << MessageButtons::YesNoDefaultNo << "Non" << DialogAnswer::No;
    }
    void enterPressesTheDefaultButton() {
        QFETCH(MessageButtons, buttons);
        QFETCH(QString, defaultButton);
        QFETCH(DialogAnswer, answer);
        QtDialogs dialogs;
        QStringList shownButtons;
        QString pressed;
        std::function<void()> pressEnter = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(0, pressEnter);
                return;
            }
            if (!QTest::qWaitForWindowActive(box))
                qWarning("la boîte n'est pas devenue active");
            for (QAbstractButton* button : box->buttons())
                shownButtons << button->text();
            pressed = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        QTimer::singleShot(0, pressEnter);
        const DialogAnswer given = dialogs.message("Remplacer quand même le fichier Etalon.par ?",
                                                   "Statistique de Oribel", MessageIcon::Warning, buttons);
        shownButtons.sort();
        QCOMPARE(shownButtons, (QStringList{"Non", "Oui"}));
        QCOMPARE(pressed, defaultButton);
        QCOMPARE(given, answer);
    }

    // With no window manager nothing gives the focus back when a box closes: the box gives it to its window,
    // so that the next keys reach the screen and not nowhere. Seen on an X display without a window manager,
    // where this test runs a second time (tests/gui/CMakeLists.txt).
    void theWindowHasTheFocusBackOnceABoxCloses() {
        QWidget window;
        window.setFocusPolicy(Qt::StrongFocus);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QtDialogs dialogs(&window);
        for (const bool input : {false, true}) {
            window.clearFocus();
            Seen seen;
            if (input) {
                answerNextBox(seen, "Martin", true);
                dialogs.input("Votre nom :", "Sauvegarde de votre travail", "");
            } else {
                lookAtNextBox([](QDialog*) {});
                dialogs.message("Vous n'avez pas répondu à la question posée", "ORIBEL", MessageIcon::Information,
                                MessageButtons::Ok);
            }
            QTRY_COMPARE(QApplication::focusWidget(), &window);
        }
    }

    void inputBoxFitsTheStation() {
        QtDialogs dialogs;
        const Ratios ratios{3.0f, 2.25f};
        dialogs.setRatios(&ratios);
        QString heading;
        bool headingAbove = false;
        double labelPoints = 0;
        bool typing = false;
        lookAtNextBox([&](QDialog* dialog) {
            auto* title = dialog->findChild<QLabel*>("Titre");
            heading = title && title->isVisible() ? title->text() : QString();
            const auto* prompt = dialog->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label != title)
                    prompt = label;
            headingAbove =
                title && prompt && title->geometry().bottom() <= prompt->geometry().top() && title->font().bold();
            labelPoints = pointsOf(prompt);
            typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QPushButton* ok = nullptr;
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isDefault())
                    ok = button;
            QVERIFY(ok);
            QCOMPARE(ok->text(), QString("OK"));
        });
        dialogs.input("Votre nom :", "Sauvegarde de votre travail", "");
        QCOMPARE(heading, QString("Sauvegarde de votre travail"));
        QVERIFY(headingAbove);
        QCOMPARE(labelPoints, 8.25 * 2.25);
        // The keys go to the text typed; Enter is the default button's.
        QVERIFY(typing);
    }

    void inputShowsItsTextAndDefault() {
        QtDialogs dialogs;
        Seen seen;
        answerNextBox(seen, "1", true);
        const std::optional<std::string> typed = dialogs.input("Choix :\r\n  - 1", "Choix", "2");
        QCOMPARE(seen.echo, QLineEdit::Normal);
        QCOMPARE(seen.label, QString("Choix :\n  - 1"));
        QCOMPARE(seen.shownText, QString("2"));
        QCOMPARE(typed, std::optional<std::string>("1"));
    }
};

QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
