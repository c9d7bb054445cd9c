// The input boxes of the station over QInputDialog: the operator code is typed masked.
#include "station/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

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
