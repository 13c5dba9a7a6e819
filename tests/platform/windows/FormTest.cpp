/*
 * Tests of the Form life cycle. Load runs Form_Load once, and Show loads the window if needed
 * before showing it. Unload first asks Form_QueryUnload, then calls Form_Unload and drops the
 * window from Form::find and openForms at once, but the object is deleted only later. Probe
 * windows count each hook call and can refuse to close or swallow keys, so each test drives a
 * window and then reads the counters. Other tests cover ShowModal's own loop, key preview,
 * Program::End, a window unloaded beneath its own box, and windows that close when another window
 * activates.
 */
#include "platform/windows/Form.h"

#include "platform/Dialogs.h"
#include "platform/windows/Program.h"
#include "platform/windows/WidgetDialogs.h"
#include "support/GuiKit.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// loads and unloads count the hook calls; queried records each unload mode in the order asked;
// keys records every keyAscii that reaches Form_KeyPress.
class ProbeForm final : public Form
{
    Q_OBJECT

public:
    // With preview on, a key meant for a child control reaches Form_KeyPress first, as the
    // FormKeyPreview tests check.
    explicit ProbeForm(bool preview = false)
    {
        if (preview)
            setKeyPreview(true);
    }

    int loads = 0;
    int unloads = 0;
    bool refuseClose = false;
    QList<UnloadMode> queried;
    QList<int> keys;
    bool swallowKeys = false;
    QLineEdit* edit = nullptr;
    QPushButton* button = nullptr;

protected:
    // The controls are made at load, not at construction, so each new instance starts with new,
    // empty ones. Their object names let findChild and the key cases reach them.
    void Form_Load() override
    {
        ++loads;
        edit = new QLineEdit(this);
        edit->setObjectName("Text1");
        button = new QPushButton("OK", this);
        button->setObjectName("Command1");
        // The button moves down so that it does not lie over the edit at the origin.
        button->move(0, 40);
    }
    void Form_KeyPress(int& keyAscii) override
    {
        keys += keyAscii;
        // Setting keyAscii to 0 cancels the key, so the focused control never receives it.
        if (swallowKeys)
            keyAscii = 0;
    }
    bool Form_QueryUnload(UnloadMode mode) override
    {
        queried += mode;
        // Returning false refuses the unload; mode records whether code or the close box asked for
        // it.
        return !refuseClose;
    }
    void Form_Unload() override { ++unloads; }
};

// An unloaded Form is deleted through a deferred delete. Sending the posted DeferredDelete events
// deletes it now, so a QPointer to it reads null; processEvents then handles whatever those
// deletions posted.
void runDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

using FormLife = ProgramFolderTest;

TEST_F(FormLife, LoadsOnceShowsAndUnloadDestroys)
{
    QPointer<ProbeForm> form = new ProbeForm;
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(Form::find<ProbeForm>(), nullptr);
    form->Load();
    form->Show();
    // A second Show of a loaded window must not run Form_Load again: loads stays at 1.
    form->Show();
    EXPECT_EQ(form->loads, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Form::find<ProbeForm>(), form.data());
    EXPECT_EQ(form->findChild<QLineEdit*>("Text1"), form->edit);

    form->Unload();
    // Unload hides the window and drops it from find at once, but the object survives until the
    // deferred deletion runs.
    ASSERT_TRUE(form) << "destroyed only once control is back in the event loop";
    EXPECT_EQ(form->unloads, 1);
    EXPECT_EQ(form->queried, QList<Form::UnloadMode>{Form::UnloadMode::Code});
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Form::find<ProbeForm>(), nullptr);
    // A second Unload does nothing (unloads stays at 1), and Show on an unloaded window does not
    // load it again.
    form->Unload();
    form->Show();
    EXPECT_FALSE(form->isVisible()) << "an unloaded window does not come back";
    EXPECT_EQ(form->unloads, 1);
    runDeletions();
    EXPECT_FALSE(form);
}

TEST_F(FormLife, EveryShowOfANewInstanceLoadsAFreshWindow)
{
    auto* first = new ProbeForm;
    first->Show();
    // The first instance's typed text must not reach the second, which gets its own Form_Load and
    // a new, empty edit.
    first->edit->setText("typed");
    first->Unload();
    auto* second = new ProbeForm;
    second->Show();
    EXPECT_EQ(second->loads, 1);
    EXPECT_TRUE(second->edit->text().isEmpty());
    // The first window is unloaded but not yet deleted, and openForms already leaves it out.
    EXPECT_EQ(Form::openForms(), QList<Form*>{second});
}

TEST_F(FormLife, QueryUnloadRefusingKeepsTheWindowOpenOnTheCloseBox)
{
    QPointer<ProbeForm> form = new ProbeForm;
    form->Show();
    form->refuseClose = true;
    // close() arrives as ControlMenu, the close-box mode. A refusal makes close return false and
    // leaves the window shown and findable.
    EXPECT_FALSE(form->close());
    runDeletions();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->queried, QList<Form::UnloadMode>{Form::UnloadMode::ControlMenu});
    EXPECT_EQ(form->unloads, 0);
    EXPECT_EQ(Form::find<ProbeForm>(), form.data());

    form->refuseClose = false;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(form->unloads, 1);
    EXPECT_EQ(Form::find<ProbeForm>(), nullptr);
    runDeletions();
    EXPECT_FALSE(form);
}

TEST_F(FormLife, QueryUnloadCanRefuseUnloadFromCode)
{
    auto* form = new ProbeForm;
    form->Show();
    form->refuseClose = true;
    // An Unload from code also goes through QueryUnload, with mode Code, and a refusal leaves the
    // window loaded and visible.
    form->Unload();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_EQ(form->unloads, 0);
}

TEST_F(FormLife, ShowModalReturnsWhenTheWindowIsHiddenOrUnloaded)
{
    auto* owner = new ProbeForm;
    owner->Show();

    QPointer<ProbeForm> dialog = new ProbeForm;
    // The timer is owned by the dialog and fires inside ShowModal's loop. Hiding alone ends the
    // modal call while the form stays loaded.
    QTimer::singleShot(20, dialog, [&] {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        dialog->Hide();
    });
    dialog->ShowModal(owner);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->loads, 1);

    // An Unload during the second modal call also ends it; the dialog is deleted at runDeletions
    // and its owner stays shown.
    QTimer::singleShot(20, dialog, [&] { dialog->Unload(); });
    dialog->ShowModal(owner);
    EXPECT_EQ(dialog->unloads, 1);
    runDeletions();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(owner->isVisible());
}

TEST_F(FormLife, ShowModalOfAWindowUnloadedWhileLoadingReturnsAtOnce)
{
    class GoneAtLoad final : public Form
    {
    protected:
        // The window unloads itself during its own load, so ShowModal finds it unloaded and must
        // not enter its loop, or the test would hang.
        void Form_Load() override { Unload(); }
    };
    auto* form = new GoneAtLoad;
    form->ShowModal(); // must not wait for anything
    EXPECT_TRUE(form->isUnloaded());
    EXPECT_FALSE(form->isVisible());
}

namespace {
struct KeyCase
{
    // Object name of a control made in ProbeForm's Form_Load.
    const char* target; // the control with the focus
    Qt::Key key;
    // The keyAscii Form_KeyPress is expected to receive.
    int ascii;
};

class FormKeyPreview : public ProgramFolderTest, public ::testing::WithParamInterface<KeyCase>
{
};
}

TEST_P(FormKeyPreview, TheWindowSeesEachKeyOnce)
{
    const KeyCase c = GetParam();
    auto* form = new ProbeForm(true);
    form->Show();
    QWidget* target = form->findChild<QWidget*>(c.target);
    ASSERT_TRUE(target);
    target->setFocus();
    QTest::keyClick(target, c.key);
    EXPECT_EQ(form->keys, QList<int>{c.ascii});
    // Whether or not the control passes the key on, the window must record it exactly once per
    // press.
    QTest::keyClick(target, c.key);
    EXPECT_EQ(form->keys, (QList<int>{c.ascii, c.ascii})) << "a second press of the same key is a new key";
}

INSTANTIATE_TEST_SUITE_P(Keys, FormKeyPreview,
                         ::testing::Values(KeyCase{"Text1", Qt::Key_Escape, 27},   // the edit passes Esc on
                                           KeyCase{"Command1", Qt::Key_Escape, 27},
                                           KeyCase{"Text1", Qt::Key_Return, 13},
                                           KeyCase{"Text1", Qt::Key_A, 'a'},       // the edit takes it
                                           KeyCase{"Command1", Qt::Key_A, 'a'}));  // the button passes it on

TEST_F(FormLife, KeyPreviewCanSwallowAKey)
{
    auto* form = new ProbeForm(true);
    form->Show();
    form->swallowKeys = true;
    form->edit->setFocus();
    // Swallowing each key as it is previewed keeps all three out of the edit.
    QTest::keyClicks(form->edit, "cat");
    EXPECT_EQ(form->keys, (QList<int>{'c', 'a', 't'}));
    EXPECT_TRUE(form->edit->text().isEmpty());
}

TEST_F(FormLife, WithoutKeyPreviewTheWindowSeesNoKeys)
{
    auto* form = new ProbeForm(false);
    form->Show();
    QTest::keyClicks(form->edit, "cat");
    EXPECT_TRUE(form->keys.isEmpty());
    EXPECT_EQ(form->edit->text(), "cat");
}

TEST_F(FormLife, KeysOfAnotherWindowAreNotPreviewed)
{
    auto* first = new ProbeForm(true);
    first->Show();
    auto* second = new ProbeForm(false);
    second->Show();
    // Only the window owning the focused control previews its keys; the first window's preview
    // must not see the second window's Escape.
    QTest::keyClick(second->edit, Qt::Key_Escape);
    EXPECT_TRUE(first->keys.isEmpty());
}

TEST_F(FormLife, ProgramEndClosesEveryWindowWithoutAsking)
{
    QPointer<ProbeForm> a = new ProbeForm;
    QPointer<ProbeForm> b = new ProbeForm;
    a->Show();
    b->Show();
    b->refuseClose = true;
    // End closes every window without asking Form_QueryUnload, so b's refusal is never consulted;
    // both are gone after runDeletions.
    Program::End();
    EXPECT_TRUE(Program::hasEnded());
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(b->queried.isEmpty());
    runDeletions();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(Form::openForms().isEmpty());
}

TEST_F(FormLife, AModalLoopEndsWithTheProgram)
{
    auto* dialog = new ProbeForm;
    // The timer fires inside ShowModal's loop; End must end that loop, or the call would never
    // return.
    QTimer::singleShot(20, [] { Program::End(); });
    dialog->ShowModal();
    EXPECT_TRUE(Program::hasEnded());
}

namespace {

// A palette a window opens modally over itself.
class ProbePalette final : public Form
{
    Q_OBJECT
};

// A window whose "Ask" opens a box of the given kind over itself and whose "Cancel" unloads it.
class AskingProbe final : public Form
{
    Q_OBJECT

public:
    // Which box ask() opens over the window.
    enum class Box { Message, Input, OwnWindow };

    explicit AskingProbe(Box box)
        : m_box(box)
    {
        auto* ask = new QPushButton(QStringLiteral("Ask"), this);
        ask->setObjectName("Ask");
        connect(ask, &QPushButton::clicked, this, &AskingProbe::ask);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName("Cancel");
        cancel->move(0, 40);
        connect(cancel, &QPushButton::clicked, this, [this] { Unload(); });
    }

    // After the box: whether the window was still there, and whether it knew it was going.
    struct Seen
    {
        bool there = false;
        bool going = false;
    };
    static Seen seen;

private:
    // self turns null if the window is deleted while the box is open. At the end, going is read
    // only while self still holds, so isUnloaded is never called on a deleted object.
    void ask()
    {
        const QPointer<AskingProbe> self(this);
        switch (m_box) {
        case Box::Message:
            MsgBox(QStringLiteral("A message"), MsgButtons::YesNo);
            break;
        case Box::Input:
            InputBox(QStringLiteral("A question"));
            break;
        case Box::OwnWindow:
            (new ProbePalette)->ShowModal(this);
            break;
        }
        seen = {!self.isNull(), self && isUnloaded()};
    }

    Box m_box;
};

// Reset to its defaults before each case, so a value left by an earlier case cannot pass.
AskingProbe::Seen AskingProbe::seen;

} // namespace

// A screen reader can press a window's Cancel while a box of its own is open over it: the box
// closes with the window, and the window is destroyed only once the handler that opened the box
// has seen it going. A box that stands over another window (the button was pressed while that one
// was active) stays open and is answered later, while the event loops run on: the window must
// still be there when the box returns.
TEST_F(FormLife, AWindowUnloadedUnderItsOwnBoxOutlivesTheBox)
{
    using Box = AskingProbe::Box;
    const struct
    {
        const char* label;
        Box box;
        bool overAnotherWindow;
    } cases[] = {
        {"a message box", Box::Message, false},
        {"an input box", Box::Input, false},
        {"a modal window of its own", Box::OwnWindow, false},
        {"a message box over another window", Box::Message, true},
        {"an input box over another window", Box::Input, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QPointer<AskingProbe> window = new AskingProbe(c.box);
        window->Show();
        ASSERT_TRUE(Gui::waitFor([&] { return window->isActiveWindow(); }));
        QPointer<ProbeForm> other;
        if (c.overAnotherWindow) {
            other = new ProbeForm;
            other->Show();
            ASSERT_TRUE(Gui::waitFor([&] { return other->isActiveWindow(); }));
        }
        // window is captured as a QPointer by value, so each scripted answer clicks Cancel on the
        // window that opened the box, while that box is still open.
        const auto pressCancel = [window] { Gui::click(window, "Cancel"); };
        // The palette is a Form and is answered through answerModal; message and input boxes are
        // answered through ScriptedDialogs once they are on screen.
        if (c.box == Box::OwnWindow)
            Gui::answerModal<ProbePalette>([pressCancel](ProbePalette*) { pressCancel(); });
        else
            ScriptedDialogs::answerOnScreen(c.box == Box::Message ? ScriptedDialogs::Shown::Kind::Message
                                                                  : ScriptedDialogs::Shown::Kind::Input,
                                            [pressCancel, other](QDialog* box) {
                                                pressCancel();
                                                // With no other window, the box must close along
                                                // with the window. With one, the box belongs to the
                                                // other window and stays open; it is accepted 20 ms
                                                // later from the running event loop.
                                                if (!other)
                                                    return;
                                                EXPECT_EQ(box->parentWidget(), other.data());
                                                EXPECT_TRUE(box->isVisible()) << "the box stays over the other window";
                                                QTimer::singleShot(20, box, &QDialog::accept);
                                            });
        AskingProbe::seen = {};
        // The click must run ask to its end, box included, because seen is checked straight after
        // it.
        Gui::click(window, "Ask");
        EXPECT_TRUE(AskingProbe::seen.there);
        EXPECT_TRUE(AskingProbe::seen.going);
        EXPECT_EQ(Form::find<AskingProbe>(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box stays open";
        // The other window is unloaded too, so that openForms can be empty after the deletions.
        if (other)
            other->Unload();
        runDeletions();
        EXPECT_TRUE(window.isNull());
        EXPECT_TRUE(Form::openForms().isEmpty());
    }
}

namespace {

// A window like the about box: it closes when another window of the program becomes active.
class ClosingProbe final : public Form
{
    Q_OBJECT

public:
    // The behaviour is switched on at construction, so it applies from the first Show.
    ClosingProbe() { closeWhenAnotherWindowActivates(); }
    using Form::closeWhenAnotherWindowActivates;
};

// The boxes a window shows over itself, as the teacher sees them (not the scripted ones).
class RealBoxes final
{
public:
    // For its lifetime, RealBoxes puts real widget boxes in place of the scripted ones, and it
    // restores scripted boxes when destroyed. Copying is deleted so the restore happens only once.
    RealBoxes() { Dialogs::install(std::make_unique<WidgetDialogs>()); }
    ~RealBoxes() { Dialogs::install(std::make_unique<ScriptedDialogs>()); }
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;
};

class ClosesWhenAnotherWindowActivates : public ProgramFolderTest
{
protected:
    QPointer<ClosingProbe> showProbe()
    {
        QPointer<ClosingProbe> probe = new ClosingProbe;
        probe->Show();
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that
        // returns a value. The probe must be active before another window can take activation from
        // it.
        EXPECT_TRUE(Gui::waitFor([&] { return probe->isActiveWindow(); }));
        return probe;
    }
};

} // namespace

TEST_F(ClosesWhenAnotherWindowActivates, AnotherWindowOfTheProgramClosesIt)
{
    QPointer<ClosingProbe> probe = showProbe();
    auto* other = new ProbeForm;
    other->Show();
    // Closing follows an activation change, so the test waits and accepts either a deleted probe
    // or an unloaded one.
    EXPECT_TRUE(Gui::waitFor([&] { return probe.isNull() || probe->isUnloaded(); }));
    EXPECT_EQ(Form::find<ClosingProbe>(), nullptr);
    EXPECT_TRUE(other->isVisible());
}

// Each box is answered once it is the active window; the window behind it must still be there.
TEST_F(ClosesWhenAnotherWindowActivates, ItStaysBehindItsOwnBoxes)
{
    const std::function<void()> boxes[] = {
        [] { MsgBox(QStringLiteral("A message"), MsgButtons::YesNo); },
        [] { InputBox(QStringLiteral("A question")); },
    };
    QPointer<ClosingProbe> probe = showProbe();
    const RealBoxes real;
    for (const auto& showBox : boxes) {
        bool answered = false;
        // The timer ticks every millisecond inside the box's own loop. When the active window is a
        // QDialog, it checks that the probe is still loaded and then rejects the box once.
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeWindow());
            if (!box || answered)
                return;
            answered = true;
            EXPECT_TRUE(probe && probe->isLoaded() && !probe->isUnloaded());
            box->reject();
        });
        poll.start();
        showBox();
        EXPECT_TRUE(answered);
        ASSERT_TRUE(probe);
        EXPECT_FALSE(probe->isUnloaded());
        EXPECT_TRUE(probe->isVisible());
        // The probe is made active again, so the next box also opens over an active probe.
        probe->activateWindow();
    }
}

TEST_F(ClosesWhenAnotherWindowActivates, AWindowItOpensOverItselfLeavesItOpen)
{
    QPointer<ClosingProbe> probe = showProbe();
    QPointer<ProbeForm> palette = new ProbeForm;
    // With a zero delay the check runs once ShowModal's loop has started. The palette is then
    // active, and the probe must still be loaded.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(Gui::waitFor([&] { return palette->isActiveWindow(); }));
        EXPECT_FALSE(probe->isUnloaded());
        palette->Unload();
    });
    palette->ShowModal(probe);
    ASSERT_TRUE(probe);
    EXPECT_FALSE(probe->isUnloaded());
}

TEST_F(ClosesWhenAnotherWindowActivates, AWindowWithoutItStaysWhenAnotherIsActivated)
{
    QPointer<ProbeForm> plain = new ProbeForm;
    plain->Show();
    ASSERT_TRUE(Gui::waitFor([&] { return plain->isActiveWindow(); }));
    auto* other = new ProbeForm;
    // Without closeWhenAnotherWindowActivates, a window stays loaded when another window of the
    // program becomes active.
    other->Show();
    ASSERT_TRUE(Gui::waitFor([&] { return other->isActiveWindow(); }));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->isUnloaded());
}

#include "FormTest.moc"
