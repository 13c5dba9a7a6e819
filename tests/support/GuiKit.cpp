/*
 * Drives the program's windows from tests and reads back what they draw. Modal windows of the
 * program are answered through a queue: answerModal() fills it and a 1 ms timer drains it, one
 * answer per matching window. Platform dialogs are caught by whenDialogAppears(), which retries
 * every 10 ms. The pixel helpers render widgets and measure colours and contrast. passesOnScreen()
 * reruns chosen tests of this binary on an offscreen screen of a given size, and WindowCounter
 * swaps a window's maker for a counter while it lives.
 */
#include "support/GuiKit.h"

#include "ProgramWindows.h"
#include "platform/windows/Program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace {

// One queued answer: the class a modal Form must be or derive from, and the code to run on it.
struct ModalAnswer
{
    const QMetaObject* windowClass;
    std::function<void(Form*)> answer;
};

std::deque<ModalAnswer>& pendingAnswers()
{
    // Shared by all tests; allModalsAnswered() empties it at the end of each test.
    static std::deque<ModalAnswer> pending;
    return pending;
}

Form* openModal(const QMetaObject& windowClass)
{
    // Returns the first open form that is of the class, shown and modal. A hidden or modeless form
    // of that class is passed over.
    for (Form* form : Form::openForms())
        if (form->metaObject()->inherits(&windowClass) && form->isVisible() && form->isModal())
            return form;
    return nullptr;
}

// Looks for the window of the first queued answer on every turn of whichever event loop runs,
// the modal window's own included, until no answer is left.
void pollForModals()
{
    // The QPointer turns null once the timer deletes itself. A later answerModal() then starts a
    // new timer, while a timer that is still running is reused.
    static QPointer<QTimer> poll;
    if (poll)
        return;
    poll = new QTimer(qApp);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [] {
        // An empty queue ends polling; deleteLater() lets the current timeout finish first.
        if (pendingAnswers().empty()) {
            poll->deleteLater();
            return;
        }
        Form* window = openModal(*pendingAnswers().front().windowClass);
        // Only the front answer is tried, so a later answer waits even when its window is already
        // open.
        if (!window)
            return;
        // The answer leaves the queue before it runs. A timeout that fires meanwhile in the
        // modal's own event loop therefore tries the next answer instead of running this one
        // twice.
        const std::function<void(Form*)> answer = std::move(pendingAnswers().front().answer);
        pendingAnswers().pop_front();
        answer(window);
    });
    poll->start();
}

void actOnNextDialog(std::function<void(QDialog*)> act, int triesLeft)
{
    // Each try looks 10 ms later; with the 500 tries from whenDialogAppears(), that is about five
    // seconds.
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            act(dialog);
            // A dialog the test failed to close would wait forever.
            QTimer::singleShot(3000, dialog, [dialog = QPointer<QDialog>(dialog)] {
                if (dialog && dialog->isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    dialog->reject();
                }
            });
            return;
        }
        if (triesLeft == 0) {
            ADD_FAILURE() << "no dialog appeared";
            return;
        }
        // Retries by scheduling a fresh single shot rather than blocking, so the code that opens
        // the dialog keeps running.
        actOnNextDialog(std::move(act), triesLeft - 1);
    });
}

} // namespace

namespace Gui {

void click(const QObject* window, QAnyStringView name)
{
    const QString wanted = name.toString();
    // A button wins over an action of the same name. findChild searches all descendants, not only
    // direct children.
    if (auto* button = window->findChild<QAbstractButton*>(wanted)) {
        button->click();
        return;
    }
    if (auto* action = window->findChild<QAction*>(wanted)) {
        action->trigger();
        return;
    }
    ADD_FAILURE() << "no button or action named " << wanted.toStdString();
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, key, modifiers);
}

void pressEsc(QWidget* window)
{
    pressKey(window, Qt::Key_Escape);
}

namespace {

// The centre of the entry, scrolled into view; nullopt (and a failure) when no entry has the text.
std::optional<QPoint> entryCentre(QListWidget* box, const QString& text)
{
    const QList<QListWidgetItem*> found = box->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        ADD_FAILURE() << "no entry " << text.toStdString() << " in " << box->objectName().toStdString();
        return std::nullopt;
    }
    box->scrollToItem(found.first());
    return box->visualItemRect(found.first()).center();
}

} // namespace

void clickEntry(QListWidget* box, const QString& text, Qt::KeyboardModifiers modifiers)
{
    // The click goes to the viewport, which takes the list's mouse input, at the entry's centre
    // after the entry is scrolled into view.
    if (const auto at = entryCentre(box, text))
        QTest::mouseClick(box->viewport(), Qt::LeftButton, modifiers, *at);
}

// As the mouse makes one: press, release, press, release, given to the window, so that Qt turns
// the second press into the double click as it does for the teacher's mouse.
void doubleClickEntry(QListWidget* box, const QString& text)
{
    // The point is mapped from viewport to window coordinates because the events are sent to the
    // window's handle.
    if (const auto at = entryCentre(box, text))
        QTest::mouseDClick(box->window()->windowHandle(), Qt::LeftButton, {}, box->viewport()->mapTo(box->window(), *at));
}

QStringList entries(const QListWidget* box)
{
    QStringList texts;
    for (int row = 0; row < box->count(); ++row)
        texts += box->item(row)->text();
    return texts;
}

QStringList selectedEntries(const QListWidget* box)
{
    QStringList texts;
    for (int row = 0; row < box->count(); ++row)
        if (box->item(row)->isSelected())
            texts += box->item(row)->text();
    return texts;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // The condition is checked before any waiting, so one that already holds returns at once.
    // Otherwise events run in 1 ms slices until it holds or the deadline passes.
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(1);
    }
    return true;
}

void answerModal(const QMetaObject& windowClass, std::function<void(Form*)> answer)
{
    // Answers run in queue order, each on the next matching window.
    pendingAnswers().push_back({&windowClass, std::move(answer)});
    pollForModals();
}

bool allModalsAnswered()
{
    const bool all = pendingAnswers().empty();
    // The queue is cleared either way, so the next test starts empty.
    pendingAnswers().clear();
    return all;
}

void whenDialogAppears(std::function<void(QDialog*)> act)
{
    actOnNextDialog(std::move(act), 500);
}

QImage shot(QWidget* widget)
{
    return widget->grab().toImage();
}

QImage ownDrawing(QWidget* widget)
{
    // Premultiplied ARGB filled with transparency, so any pixel with alpha is one the widget drew.
    QImage drawing(widget->size(), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    // Empty render flags leave out the window background and the children, so only the widget's
    // own painting lands in the image.
    widget->render(&drawing, QPoint(), QRegion(), QWidget::RenderFlags());
    return drawing;
}

QRect inkBox(QWidget* widget)
{
    const QImage drawing = ownDrawing(widget);
    QRect box;
    // Unites a 1x1 box for each drawn pixel. The union starts empty, so a widget that drew nothing
    // gives an empty rect.
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (qAlpha(drawing.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

QColor darkestColour(const QImage& picture, const QRect& part)
{
    // Starts from white and keeps only strictly darker pixels, so an all-white or empty part gives
    // white, and on equal lightness the first pixel found stays.
    QColor darkest(Qt::white);
    // Clipped to the picture, so a part reaching past its edge reads no pixels outside the image.
    const QRect inside = part & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.lightness() < darkest.lightness())
                darkest = c;
    return darkest;
}

QColor commonestColour(const QImage& picture, const QRect& part)
{
    QHash<QRgb, int> counts;
    const QRect inside = part & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    // Ties go to whichever colour the hash yields first, and an empty part yields black. fromRgb
    // ignores the alpha of the counted value.
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return QColor::fromRgb(commonest);
}

namespace {

// The share of the colour that the eye reads as light, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        // The sRGB transfer curve: a channel of 0.5 becomes about 0.214 in linear light.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    // Divides the lighter by the darker, so the order of the arguments does not matter: white and
    // black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double textContrast(const QImage& picture, const QRect& part)
{
    const QColor ground = commonestColour(picture, part);
    // Starting at 1 means a part of a single colour, or an empty part, reports 1.
    double most = 1;
    const QRect inside = part & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            most = std::max(most, contrastRatio(ground, picture.pixelColor(x, y)));
    return most;
}

QRect captionRect(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Any button that is not a check box is measured as an option button.
    const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
    return button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                           &option, button);
}

QRect frameCaptionRect(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

QStringList controlsTouchingCaption(const QGroupBox* frame)
{
    QStringList touching;
    // An untitled frame has no caption, so no control can touch it.
    if (frame->title().isEmpty())
        return touching;
    // Grown by one pixel on each side, so a control that only borders the caption counts too.
    // Child geometries are in the frame's coordinates, as the caption rect is.
    const QRect around = frameCaptionRect(frame).adjusted(-1, -1, 1, 1);
    // Only direct children that are shown and are not windows of their own are checked.
    for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && control->isVisible() && control->geometry().intersects(around))
            touching << control->objectName();
    return touching;
}

QRect shownTextRect(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.currentText = box->currentText();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
}

int shownTextWidth(const QComboBox* box)
{
    // The advance of the text in the box's font, without any padding from the style.
    return box->fontMetrics().horizontalAdvance(box->currentText());
}

::testing::AssertionResult passesOnScreen(const char* tests, QSize size)
{
    QTemporaryFile configuration;
    if (!configuration.open())
        return ::testing::AssertionFailure() << "no room for the screen's configuration";
    // One offscreen screen at 96 dpi with a device pixel ratio of 1, so the child lays out at
    // exactly the given pixel size.
    configuration.write(QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2, )"
                                       R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                            .arg(size.width())
                            .arg(size.height())
                            .toUtf8());
    // Closed so the written bytes reach the file before the child reads it; the temporary file
    // itself lasts until this function returns.
    configuration.close();

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + configuration.fileName());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Reruns this same binary with the filter; the child gets this process's environment plus the
    // platform setting.
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(tests)});
    // Waits up to 60 seconds, and a run that does not end in time counts as failed.
    const bool ended = run.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(run.readAll());
    // A filter that names no test passes too: the tests must have run.
    if (ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0
        && output.contains(QLatin1String("[  PASSED  ]")) && !output.contains(QLatin1String("[  PASSED  ] 0 tests")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << tests << " at " << size.width() << "x" << size.height() << ":\n"
                                         << output.toStdString();
}

WindowCounter::WindowCounter(Program::Window window)
    : m_window(window)
{
    // The maker counts and returns nullptr, so no window is built. It captures this, which is why
    // copying the class is deleted.
    Program::setMaker(window, [this]() -> Form* {
        ++m_count;
        return nullptr;
    });
}

WindowCounter::~WindowCounter()
{
    // Forgotten, then made again by the program's own maker when it has one.
    Program::setMaker(m_window, {});
    registerProgramWindows();
}

} // namespace Gui
