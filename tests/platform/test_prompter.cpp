#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "platform/core/paths.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/scripted_prompter.h"

using namespace corv::ui;
using corv::test::ScopedPrompter;
using corv::test::ScriptedPrompter;
using Kind = ScriptedPrompter::Kind;

TEST(Prompter, AnswersAndDefaultButtonFollowTheFlags) {
    struct Case {
        int flags;
        QList<int> answers;
        int defaultAnswer;
    };
    const Case cases[] = {
        {vbOKOnly, {vbOK}, vbOK},
        {vbOKCancel + vbDefaultButton2, {vbOK, vbCancel}, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton3 + vbCritical, {vbAbort, vbRetry, vbIgnore}, vbIgnore},
        {vbYesNoCancel + vbQuestion, {vbYes, vbNo, vbCancel}, vbYes},
        {vbYesNo + vbDefaultButton2 + vbExclamation, {vbYes, vbNo}, vbNo},
        // A default beyond the last button falls back to the first, as the classic box does.
        {vbRetryCancel + vbDefaultButton3, {vbRetry, vbCancel}, vbRetry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(answersFor(c.flags), c.answers);
        EXPECT_EQ(defaultAnswer(c.flags), c.defaultAnswer);
    }
}

TEST(Prompter, FilterBecomesQtForm) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"Fincas|*.fin", "Fincas (*.fin)"},
        {"Fincas (*.fin)|*.fin|Todos los archivos|*.*", "Fincas (*.fin);;Todos los archivos (*.*)"},
        {"Hojas de cálculo|*.xls;*.xlsx", "Hojas de cálculo (*.xls *.xlsx)"},
        {"Texto|*.txt|Sin patrón", "Texto (*.txt)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toQtFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(ScriptedPrompter, AnswersInOrderAndRecordsEveryPrompt) {
    ScopedPrompter sp;
    sp->expectMsgBox(vbNo, QStringLiteral("borrar"))
        .expectInput(QStringLiteral("Lote 4"))
        .expectInput(std::nullopt)
        .expectOpenFile(QStringLiteral("/tmp/a.fin"))
        .expectSaveFile(QStringLiteral("/tmp/b.xls"))
        .expectFolder(QStringLiteral("/tmp"))
        .expectPrinter(false);

    EXPECT_EQ(msgBox(QStringLiteral("¿Desea borrar el animal?"), vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(inputBox(QStringLiteral("Nombre del grupo"), QStringLiteral("Grupos")), QStringLiteral("Lote 4"));
    EXPECT_EQ(inputBox(QStringLiteral("Otro")), std::nullopt);
    EXPECT_EQ(prompter().openFile({QStringLiteral("Abrir finca"), QStringLiteral("Fincas|*.fin"), {}, {}}),
              QStringLiteral("/tmp/a.fin"));
    EXPECT_EQ(prompter().saveFile({QStringLiteral("Exportar"), {}, {}, {}}), QStringLiteral("/tmp/b.xls"));
    EXPECT_EQ(prompter().chooseFolder(QStringLiteral("Carpeta"), {}), QStringLiteral("/tmp"));
    QPrinter printer;
    EXPECT_FALSE(prompter().choosePrinter(printer));

    const auto& p = sp->prompts();
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0].kind, Kind::MsgBox);
    EXPECT_EQ(p[0].flags, vbYesNo + vbQuestion);
    EXPECT_EQ(p[0].title, QStringLiteral("Corvalenta"));
    EXPECT_EQ(p[1].kind, Kind::Input);
    EXPECT_EQ(p[1].title, QStringLiteral("Grupos"));
    EXPECT_EQ(p[2].title, QStringLiteral("Corvalenta"));
    EXPECT_EQ(p[3].kind, Kind::OpenFile);
    EXPECT_EQ(p[3].text, QStringLiteral("Abrir finca"));
    EXPECT_EQ(p[6].kind, Kind::Printer);
    EXPECT_EQ(sp->pending(), 0u);
}

TEST(ScriptedPrompter, ScopeRestoresThePreviousPrompter) {
    Prompter* before = &prompter();
    {
        ScopedPrompter outer;
        EXPECT_EQ(&prompter(), &outer.get());
        {
            ScopedPrompter inner;
            EXPECT_EQ(&prompter(), &inner.get());
        }
        EXPECT_EQ(&prompter(), &outer.get());
    }
    EXPECT_EQ(&prompter(), before);
}

TEST(ScriptedPrompter, MisscriptedPromptsFailTheTest) {
    ScopedPrompter sp;
    // Nothing queued: fails and answers Cancel.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(msgBox(QStringLiteral("Sin guion"), vbOKCancel), vbCancel), "Sin guion");
    // Wrong kind: fails, answers empty, and the queued answer stays for the right prompt.
    sp->expectMsgBox(vbOK);
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(inputBox(QStringLiteral("Cantidad")), std::nullopt), "Cantidad");
    EXPECT_EQ(msgBox(QStringLiteral("Listo")), vbOK);
    // An answer the box cannot give, and a text that does not match.
    sp->expectMsgBox(vbYes);
    EXPECT_NONFATAL_FAILURE(msgBox(QStringLiteral("Solo aceptar"), vbOKOnly), "not a button");
    sp->expectMsgBox(vbOK, QStringLiteral("guardado"));
    EXPECT_NONFATAL_FAILURE(msgBox(QStringLiteral("Borrado")), "does not contain");
}

TEST(ScriptedPrompter, UnusedAnswersFailOnDestruction) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter p;
            p.expectMsgBox(vbYes, QStringLiteral("nunca"));
        },
        "Unused scripted answer: msgBox containing \"nunca\"");
}

TEST(QtPrompter, MessageBoxShowsButtonsTitleAndDefault) {
    QtPrompter qt;
    QString title, defaultText, text;
    QStringList buttons;
    bool clicked = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || clicked) return;
        clicked = true;
        title = box->windowTitle();
        text = box->text();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (auto* b : box->buttons()) buttons << b->text();
        box->button(QMessageBox::Retry)->click();
    });
    timer.start();
    const int answer = qt.msgBox(QStringLiteral("No se pudo <b>grabar</b>"),
                                 vbAbortRetryIgnore + vbDefaultButton3 + vbCritical, {});
    timer.stop();
    ASSERT_TRUE(clicked);
    EXPECT_EQ(answer, vbRetry);
    EXPECT_EQ(title, QStringLiteral("Corvalenta"));
    EXPECT_EQ(text, QStringLiteral("No se pudo <b>grabar</b>"));
    EXPECT_EQ(defaultText, QStringLiteral("Omitir"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Anular"), QStringLiteral("Omitir"), QStringLiteral("Reintentar")}));
}

TEST(QtPrompter, FileDialogsStartOutsideTheProgramFolderAndThenWhereTheUserLastChose) {
    using corv::settings::kApp;
    using corv::settings::kSection;
    corv::settings::remove(kApp, kSection, QStringLiteral("UltimaCarpetaDialogos"));
    const QString programa = QDir::cleanPath(corv::paths::programDir());
    QTemporaryDir otra;
    QDir(otra.path()).mkpath(QStringLiteral("sub"));
    const QString sub = QDir::cleanPath(QDir(otra.path()).filePath(QStringLiteral("sub")));
    const QString fuera = startFolder();
    EXPECT_FALSE(fuera == programa || fuera.startsWith(programa + '/')) << fuera.toStdString();
    EXPECT_TRUE(QFileInfo(fuera).isDir());

    struct Caso {
        QString pedida;
        QString esperada;
    };
    // Nothing chosen yet: the program's folder, anything inside it, a missing folder and no
    // folder at all give the documents folder; a folder that exists elsewhere is kept.
    const Caso antes[] = {
        {programa, fuera},
        {QDir(programa).filePath(QStringLiteral("styles")), fuera},
        {QDir(otra.path()).filePath(QStringLiteral("no-existe")), fuera},
        {QString(), fuera},
        {sub, sub},
    };
    for (const Caso& c : antes) EXPECT_EQ(QDir::cleanPath(startFolder(c.pedida)), c.esperada) << c.pedida.toStdString();

    // Once the user chose a file there, the next dialog without a folder of its own opens there.
    rememberFolder(QDir(sub).filePath(QStringLiteral("Finca.fin")));
    for (const QString& pedida : {programa, QString()}) EXPECT_EQ(QDir::cleanPath(startFolder(pedida)), sub);
    // A chosen folder is remembered as itself; the program's folder never is.
    rememberFolder(otra.path(), true);
    EXPECT_EQ(QDir::cleanPath(startFolder()), QDir::cleanPath(otra.path()));
    rememberFolder(programa, true);
    EXPECT_FALSE(startFolder().startsWith(programa));
    corv::settings::remove(kApp, kSection, QStringLiteral("UltimaCarpetaDialogos"));
}

// A name typed without extension in a save dialog gets the chosen type's extension, so the
// open dialogs, which list only that type, find the file again; a typed extension stays.
TEST(QtPrompter, SaveDialogAddsTheTypesExtensionToABareName) {
    QtPrompter qt;
    QTemporaryDir dir;
    struct Caso {
        QString filtro, escrito, esperado;
    };
    const Caso casos[] = {
        {QStringLiteral("Archivos de finca|*.fin"), QStringLiteral("prueba"), QStringLiteral("prueba.fin")},
        {QStringLiteral("Archivos de finca|*.fin"), QStringLiteral("otra.fin"), QStringLiteral("otra.fin")},
        {QStringLiteral("Página|*.htm;*.html|Todos|*.*"), QStringLiteral("informe"), QStringLiteral("informe.htm")},
        {QStringLiteral("Todos|*.*"), QStringLiteral("copia"), QStringLiteral("copia")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        bool escrito = false;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || escrito) return;
            escrito = true;
            // Typed in the name box, as the user does.
            auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nombre, nullptr);
            nombre->setText(c.escrito);
            QMetaObject::invokeMethod(d, "accept");
        });
        timer.start();
        FileDialogSpec spec;
        spec.filter = c.filtro;
        spec.initialDir = dir.path();
        const QString ruta = qt.saveFile(spec);
        timer.stop();
        ASSERT_TRUE(escrito);
        EXPECT_EQ(QFileInfo(ruta).fileName(), c.esperado);
    }
}
