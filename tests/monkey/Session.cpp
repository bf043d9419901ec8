/*
 * Runs the quiz's windows and flow inside a test process. The constructor ties binding and flow to
 * each other, then builds the windows, whose callback hands each new form to the binding and its
 * state to the flow; startup and the first task-bar restore follow. settle() pumps events between
 * steps.
 */
#include "tests/monkey/Session.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "flow/ProcessFlow.h"
#include "assets/EmbeddedFiles.h"
#include "quiz/Score.h"

namespace rebus::monkey {

void GuardedBinding::terminateProcess()
{
    if (onTerminate_) onTerminate_();
    std::fputs("monkey: TerminateNow was reached; failing the test\n", stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, so buffered output
    // goes out first.
    std::fflush(nullptr);
    std::_Exit(3);
}

namespace {

std::span<const std::uint8_t> smallPicture(std::string_view name)
{
    if (!name.ends_with(".jpg")) return assets::embeddedFile(name);
    // Encoded once; the returned span points into this static array, so it outlives the call.
    static const QByteArray jpeg = [] {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return bytes;
    }();
    return {reinterpret_cast<const std::uint8_t*>(jpeg.constData()), std::size_t(jpeg.size())};
}

}  // namespace

Session::Session(std::function<void()> onTerminate, bool smallPictures)
    : binding_(std::move(onTerminate)), flow_(binding_)
{
    binding_.attach(flow_);
    setProcessFlow(&flow_);
    quiz::processScore() = {};  // a new process starts at zero
    windows_ = std::make_unique<screens::Windows>(
        screens::BuildOptions{.files = smallPictures ? smallPicture : nullptr}, [this](WindowId id, screens::Form& form, screens::WindowState state) {
            binding_.adopt(id, &form);
            flow_.windowCreated(id, state == screens::WindowState::wsMinimized ? MainWindowState::Minimized
                                                                               : MainWindowState::Normal);
        });
    flow_.startupComplete();
    flow_.taskbarRestored();
    QCoreApplication::processEvents();
}

void Session::settle()
{
    QCoreApplication::processEvents();
    QElapsedTimer waited;
    waited.start();
    // The five-second limit keeps a window that never retires from hanging the run.
    while (binding_.retiringAny() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

Session::~Session()
{
    // Reset here, not by member destruction, so events left by the teardown are handled while the
    // flow is still set.
    windows_.reset();
    QCoreApplication::processEvents();
    setProcessFlow(nullptr);
}

}  // namespace rebus::monkey
