#include "support/GuiKit.h"

#include "ProgramWindows.h"
#include "platform/Program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <optional>

namespace {

struct ModalAnswer
{
    const QMetaObject* windowClass;
    std::function<void(Form*)> answer;
};

std::deque<ModalAnswer>& pendingAnswers()
{
    static std::deque<ModalAnswer> pending;
    return pending;
}

Form* openModal(const QMetaObject& windowClass)
{
    for (Form* form : Form::openForms())
        if (form->metaObject()->inherits(&windowClass) && form->isVisible() && form->isModal())
            return form;
    return nullptr;
}

// Looks for the window of the first queued answer on every turn of whichever event loop runs,
// the modal window's own included, until no answer is left.
void pollForModals()
{
    static QPointer<QTimer> poll;
    if (poll)
        return;
    poll = new QTimer(qApp);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [] {
        if (pendingAnswers().empty()) {
            poll->deleteLater();
            return;
        }
        Form* window = openModal(*pendingAnswers().front().windowClass);
        if (!window)
            return;
        const std::function<void(Form*)> answer = std::move(pendingAnswers().front().answer);
        pendingAnswers().pop_front();
        answer(window);
    });
    poll->start();
}

void actOnNextDialog(std::function<void(QDialog*)> act, int triesLeft)
{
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
        actOnNextDialog(std::move(act), triesLeft - 1);
    });
}

} // namespace

namespace Gui {

void click(const QObject* window, QAnyStringView name)
{
    const QString wanted = name.toString();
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
    if (const auto at = entryCentre(box, text))
        QTest::mouseClick(box->viewport(), Qt::LeftButton, modifiers, *at);
}

// As the window system delivers one: press, release, the second press as a double click, release.
void doubleClickEntry(QListWidget* box, const QString& text)
{
    if (const auto at = entryCentre(box, text)) {
        const QPointer<QWidget> viewport = box->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, *at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, *at);
        // The double click may have closed the window; a window only hidden still gets the release.
        if (viewport)
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, *at);
    }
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
    pendingAnswers().push_back({&windowClass, std::move(answer)});
    pollForModals();
}

bool allModalsAnswered()
{
    const bool all = pendingAnswers().empty();
    pendingAnswers().clear();
    return all;
}

void whenDialogAppears(std::function<void(QDialog*)> act)
{
    actOnNextDialog(std::move(act), 500);
}

WindowCounter::WindowCounter(Program::Window window)
    : m_window(window)
{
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
