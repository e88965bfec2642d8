#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include "app/frmPrincipal.h"
#include "platform/core/paths.h"
#include "platform/web/pageview.h"

namespace {

void pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(Shell, MainWindowShowsTheHomePage) {
    frmPrincipal w;
    w.MDIForm_Load();
    w.show();
    ASSERT_TRUE(w.webInforme()->waitForLoad());

    EXPECT_EQ(w.objectName(), QStringLiteral("frmPrincipal"));
    // No farm open: the caption holds the program's name alone.
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" - Corvalenta "));
    ASSERT_NE(w.mdi(), nullptr);
    EXPECT_EQ(w.mdi()->objectName(), QStringLiteral("mdiPrincipal"));
    EXPECT_EQ(w.centralWidget(), w.mdi());
    EXPECT_EQ(w.statusBar()->objectName(), QStringLiteral("sbrPrincipal"));
    for (const char* key : {"Mensajes", "TotalAnimales"}) {
        QLabel* p = w.panel(QLatin1String(key));
        ASSERT_NE(p, nullptr) << key;
        EXPECT_EQ(p->objectName(), QLatin1String(key));
        EXPECT_EQ(p->parentWidget(), w.statusBar()) << key;
    }
    EXPECT_EQ(w.panel(QStringLiteral("Otro")), nullptr);

    // The viewer is a maximised child of the frame.
    EXPECT_EQ(w.frmInforme()->objectName(), QStringLiteral("frmInforme"));
    EXPECT_EQ(w.webInforme()->objectName(), QStringLiteral("webInforme"));
    EXPECT_TRUE(w.mdi()->subWindowList().contains(w.frmInforme()));
    EXPECT_TRUE(w.frmInforme()->isMaximized());
    EXPECT_EQ(w.webInforme()->url(), QUrl::fromLocalFile(corv::paths::programFile(QStringLiteral("Corvalenta.html"))));
    EXPECT_EQ(w.webInforme()->title(), QStringLiteral("Corvalenta"));
    EXPECT_EQ(w.webInforme()->innerText(QStringLiteral("titulo")), QStringLiteral("Corvalenta"));
    // The stylesheet was found: the heading takes its colour from it.
    EXPECT_EQ(w.webInforme()
                  ->evaluate(QStringLiteral("getComputedStyle(document.getElementById('titulo')).color"))
                  .toString(),
              QStringLiteral("rgb(47, 107, 58)"));

    // Not blank: the home page's own colours show in the viewer once its first frame is in.
    const auto pageColours = [&] {
        const QImage page = w.webInforme()->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < page.height(); y += 5)
            for (int x = 0; x < page.width(); x += 5) colours.insert(page.pixel(x, y));
        return colours.size();
    };
    QElapsedTimer clock;
    clock.start();
    while (pageColours() < 20 && clock.elapsed() < 10000) pause(50);
    EXPECT_GE(pageColours(), 20);
    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w.size());
    const QString file = corv::paths::dataFile(QStringLiteral("frmPrincipal.png"));
    EXPECT_TRUE(shot.save(file));
    RecordProperty("captura", file.toStdString());
    w.close();
}

// Runs the built program until its home page is up, with the folders of this test run.
int runProgram(const QString& program, const QStringList& args, const QString& platform) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("CORVALENTA_PROGRAM_DIR"), QStringLiteral(CORV_TEST_PROGRAM_DIR));
    env.insert(QStringLiteral("CORVALENTA_DATA_DIR"), corv::paths::dataDir());
    env.insert(QStringLiteral("CORVALENTA_CONFIG_DIR"), corv::paths::configDir());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
        return -2;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3;
}

const QString kProgram = QStringLiteral(CORV_TEST_PROGRAM_DIR "/corvalenta");

TEST(Shell, ProgramStartsAndQuitsOffscreen) {
    ASSERT_TRUE(QFileInfo(kProgram).isExecutable());
    EXPECT_EQ(runProgram(kProgram, {QStringLiteral("--salir-al-cargar")}, QStringLiteral("offscreen")), 0);
    // prepareDataDir copied the pages' styles into the data folder.
    EXPECT_TRUE(QFileInfo::exists(corv::paths::dataFile(QStringLiteral("styles/corvalenta.css"))));
}

TEST(Shell, ProgramStartsAndQuitsOnAnXServer) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    EXPECT_EQ(runProgram(xvfb, {QStringLiteral("-a"), kProgram, QStringLiteral("--salir-al-cargar")},
                         QStringLiteral("xcb")),
              0);
}

}  // namespace
