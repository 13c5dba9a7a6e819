#pragma once

#include "platform/windows/Form.h"

class QComboBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class RichTextBox;
class RichTextView;

// The worksheet document window: the worksheet and its answer key as rich text, the toolbar with
// the formatting bar, the File/Edit/Help menus. The generation frame writes a new worksheet into
// QuizBox() and its key into AnswerBox(); "Open Worksheet" hands it a file through Activity::OpenedWorksheet.
class QuizForm final : public Form
{
    Q_OBJECT

public:
    explicit QuizForm(QWidget* parent = nullptr);
    ~QuizForm() override;

    // The worksheet and the answer key.
    RichTextBox* QuizBox() const { return m_quizBox; }
    RichTextBox* AnswerBox() const { return m_answerBox; }
    // Their views (the generation frame gives the worksheet view the focus before a paste).
    RichTextView* QuizBoxView() const { return m_quizView; }
    RichTextView* AnswerBoxView() const { return m_answerView; }

    // Whether the worksheet has an answer key: the toolbar's view switch is enabled.
    bool answersEnabled() const;
    void setAnswersEnabled(bool enabled);
    // True while the answer key is the visible box.
    bool answerViewShown() const;

    // The paste message: the clipboard's picture goes in at the worksheet box's caret, replacing
    // its selection, in either view. The clipboard keeps the picture.
    void pastePicture();

    // Toolbar buttons, dispatched by their caption.
    void Toolbar1_ButtonClick(const QString& caption);

    // Formatting bar.
    void cmbFontColor_Click();
    void cmbFontName_Click();
    void cmbFontSize_Click();
    void BoldButton_Click();
    void ItalicButton_Click();
    void UnderlineButton_Click();
    void Command3_Click(); // <
    void Command2_Click(); // C
    void Command1_Click(); // >

    // Keeps the formatting bar and the Edit menu in step with the worksheet box.
    void QuizBox_SelChange();

    // File menu.
    void OP_Click();
    void SA_Click();
    void PR_Click();
    void PRA_Click();
    void Back_Click();
    void Quit_Click();

    // Edit menu, on the visible box.
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();

    // Help menu.
    void Hlp_Click();
    void About_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    bool Form_QueryUnload(UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void fillFormatLists();
    void fitFontBoxToFamilies();
    void loadHandedOverFile();
    void showWorksheetView();
    void showAnswerView();
    void handOffToWordProcessor();
    // `what` names the box's content in a failure message.
    void printBox(RichTextBox* box, const QString& what, const QString& printedMessage);
    void showClipart();
    RichTextBox* visibleBox() const;
    RichTextView* visibleView() const;
    void focusVisibleBox();
    void leaveToEnd(bool emptyAnswerBoxAndClipboard);

    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;              // everything under the menu bar
    QWidget* Toolbar1 = nullptr;
    QToolButton* m_clipartButton = nullptr;
    QToolButton* m_quickWordButton = nullptr;
    QToolButton* m_answersButton = nullptr;   // the view switch: "Answers" / "Worksheet"
    QToolButton* m_quitButton = nullptr;

    QComboBox* cmbFontColor = nullptr;
    QComboBox* cmbFontName = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QPushButton* BoldButton = nullptr;
    QPushButton* ItalicButton = nullptr;
    QPushButton* UnderlineButton = nullptr;
    QPushButton* Command3 = nullptr;        // "<": align left
    QPushButton* Command2 = nullptr;        // "C": centre
    QPushButton* Command1 = nullptr;        // ">": align right

    RichTextBox* m_quizBox = nullptr;     // QuizBox
    RichTextBox* m_answerBox = nullptr;   // AnswerBox
    RichTextView* m_quizView = nullptr;
    RichTextView* m_answerView = nullptr;

    QMenu* mnuEdit = nullptr;        // "&Edit"
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuSelectAll = nullptr;
};
