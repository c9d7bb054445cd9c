// oribel-admin run as the operator would, on a station directory with saves.
#include "GuiStation.h"
#include "personality/EppQuestionnaire.h"
#include "storage/TextFile.h"
#include "station/VisitFiles.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace oribel;
using oribel::test::readFile;
using oribel::test::writeFile;

class AdminToolTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    struct Run {
        int exitCode;
        QString out;
        QString err;
    };
    Run admin(const QStringList& arguments, bool inStation = true) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.start(ORIBEL_ADMIN, (inStation ? QStringList{"--station", m_dir->path()} : QStringList{}) + arguments);
        if (!process.waitForFinished(60000))
            qFatal("oribel-admin did not finish");
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    void writeEppSave(const QString& name, const char* sexe) {
        Passation visit;
        visit.Sexe = Sexe::depuisCode(sexe);
        visit.Situation = "3ème";
        visit.Appreciation = "1";
        EppQuestionnaire walk(visit);
        walk.start();
        for (int i = 0; !walk.finished(); ++i)
            walk.answer(i % 5);
        writeFile(path(name), encodeLinesCrLf(lignesSauvegarde(visit, "02/12/26")));
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        const std::string d = m_dir->path().toStdString();
        writeFile(path("Oribel.Ini"),
                  "Arial\r\n 9 \r\n 0 \r\n 0 \r\n" + d + "/\r\n" + d + "/\r\n 4 \r\n 1 \r\n 1\r\n 1\r\n-1 \r\n");
        writeFile(path("Site.ini"), "NomSite=CIO de démonstration\nAdresseSite=1 rue des Écoles\nImprimante=PDF\n");
        QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/OribelFrance.etl", path("ORIBEL.ETL"));
        writeEppSave("Martin", "F");
        writeEppSave("Durand", "G");
        writeFile(path("notes"), "pas une sauvegarde\r\n");
    }

    void helpNamesTheCommands() {
        const Run run = admin({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("export-text NOM..."));
        QVERIFY(run.out.contains("print [--simplified] NOM..."));
    }

    void badStationArgumentsAreToldNotCrashedOn() {
        const QList<QStringList> cases = {
            {"--station", "", "export-text", "Martin"},
            {"export-text", "Martin", "--station"},
            {"--station", path("absent"), "export-text", "Martin"},
        };
        for (const QStringList& arguments : cases) {
            const Run run = admin(arguments, false);
            QVERIFY2(run.exitCode == 2, qPrintable(arguments.join(' ') + " : " + run.err));
            QVERIFY2(run.err.startsWith("oribel-admin : "), qPrintable(run.err));
        }
    }

    void exportTextWritesOneFilePerSaveAndReportsTheOthers() {
        writeFile(path("MARTIN.TXT"), "ancien\r\n");
        const Run run = admin({"export-text", "Martin", "notes", "absent", "durand"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("notes n'est pas une sauvegarde de Oribel sous Windows"), qPrintable(run.err));
        QVERIFY(run.err.contains("absent"));
        QVERIFY(run.out.contains(path("MARTIN.TXT")) || run.out.contains(path("MARTIN.txt")));
        const QStringList texts = QDir(m_dir->path()).entryList({"*.txt", "*.TXT"}, QDir::Files);
        QCOMPARE(texts.size(), 2);
        const std::string martin = readFile(path(texts.contains("MARTIN.TXT") ? "MARTIN.TXT" : "MARTIN.txt"));
        QVERIFY(martin.find("ancien") == std::string::npos);
        QVERIFY(martin.find("Questionnaire Oribel de MARTIN pass\xE9 le 02/12/26") != std::string::npos);
        QVERIFY(martin.find("Vous \xEAtes compar\xE9"
                            "e \xE0") != std::string::npos);
        QVERIFY(!QFile::exists(path("Resultat.par")));
    }

    void printWritesAPdfWithTheReport() {
        const Run run = admin({"print", "Durand"});
        QCOMPARE(run.exitCode, 0);
        const QStringList pdfs = QDir(path("Impressions")).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QVERIFY2(!pdfs.isEmpty(), qPrintable(run.out + run.err));
        QString text;
        for (const QString& pdf : pdfs) {
            QProcess pdftotext;
            pdftotext.start("pdftotext", {"-layout", path("Impressions/" + pdf), "-"});
            QVERIFY(pdftotext.waitForFinished(30000));
            text += QString::fromUtf8(pdftotext.readAllStandardOutput());
        }
        QVERIFY2(text.contains("ORIBEL EPP - Résultats de l'Exploration Personnalité Professionnelle"),
                 qPrintable(text.left(2000)));
        QVERIFY(text.contains("Questionnaire de DURAND"));
        QVERIFY(text.contains("Vous êtes comparé à"));
        // The results (the norm comparison on a page of its own when it would start low on the page),
        // then the answers page.
        QVERIFY(pdfs.size() >= 2);
        QVERIFY(text.contains("Vous avez répondu OUI VRAIMENT aux affirmations suivantes :"));
    }
};

QTEST_MAIN(AdminToolTest)
#include "AdminToolTest.moc"
