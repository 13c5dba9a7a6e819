#pragma once

#include "platform/windows/ColumnFit.h"
#include "platform/windows/Form.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <vector>

// The full-screen set-up and print screens: borderless over the whole screen, a background
// picture stretched over it, every key seen first (Esc goes back to the title screen), and the
// "<<Back" / "Continue>>" (or "Print!") buttons at the bottom corners.
class FullScreenForm : public Form
{
    Q_OBJECT

public:
    // background: a file of the images folder, e.g. "kezback1.jpg".
    explicit FullScreenForm(const QString& background, QWidget* parent = nullptr);

    // Where the navigation buttons stand, from the top of the screen.
    enum class NavRow { BelowByButtonHeights, AtEightyFivePercent };

protected:
    struct ScreenSize
    {
        double width;
        double height;
    };
    // Covers the screen, puts the set-up pair (makeBackButton, makeContinueButton) in its place
    // and gives the screen's size in twips; call first thing in Form_Load:
    //     const auto [W, H] = coverScreen();
    ScreenSize coverScreen();
    double screenW() const { return m_width; }
    double screenH() const { return m_height; }

    // Styles the button ("Times New Roman" 20.25 pt bold) and puts it 900 twips from the left
    // (back) or right (forward) edge. Sizes in twips.
    void placeBackButton(QPushButton* button, double width, double height, NavRow row);
    void placeForwardButton(QPushButton* button, double width, double height, NavRow row);
    double navTop(double buttonHeight, NavRow row) const;
    // The set-up screens' pair: both 2415 x 735 twips, in the BelowByButtonHeights row unless the
    // screen puts them elsewhere (the pair made by makeBackButton and makeContinueButton is put
    // there by coverScreen()).
    void placeSetupNavButtons(QPushButton* back, QPushButton* forward, NavRow row = NavRow::BelowByButtonHeights);

    // The lowest a control may reach, in twips: a little above the row the navigation buttons were
    // last put in, so that on the smallest screen nothing lies under them.
    double roomBottom() const;
    static constexpr double ButtonRowClearance = 120;
    // The tops of a column of controls that ends above the button row (ColumnFit): as the screen
    // designs them where there is room, closer together on a low screen.
    std::vector<double> fitAboveButtons(const std::vector<ColumnRow>& rows) const;
    static void styleNavButton(QPushButton* button);

    // A button of this window named `name` showing `caption`; a click calls `onClick`.
    template <typename Screen>
    QPushButton* makeNavButton(QAnyStringView name, const QString& caption, void (Screen::*onClick)())
    {
        QPushButton* button = newNavButton(name, caption);
        connect(button, &QPushButton::clicked, static_cast<Screen*>(this), onClick);
        return button;
    }
    // The set-up screens' pair, "<<Back" and "Continue>>": both 2415 x 735 twips in the
    // BelowByButtonHeights row, put there by coverScreen().
    template <typename Screen>
    QPushButton* makeBackButton(QAnyStringView name, void (Screen::*onClick)())
    {
        m_setupBack = makeNavButton(name, QStringLiteral("<<Back"), onClick);
        return m_setupBack;
    }
    template <typename Screen>
    QPushButton* makeContinueButton(QAnyStringView name, void (Screen::*onClick)())
    {
        m_setupContinue = makeNavButton(name, QStringLiteral("Continue>>"), onClick);
        return m_setupContinue;
    }

    // A child `inset` twips in from the left and the right edge of the screen.
    void placeInset(QWidget* widget, double inset, double top, double height) const;
    // A child centred across the screen.
    void placeCentred(QWidget* widget, double top, double width, double height) const;

    // Esc shows the title screen and unloads the window. Screens that override call this too.
    void Form_KeyPress(int& keyAscii) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* newNavButton(QAnyStringView name, const QString& caption);

    QPointer<QPushButton> m_setupBack;
    QPointer<QPushButton> m_setupContinue;
    QImage m_background;
    double m_width = 0;
    double m_height = 0;
    double m_buttonRowTop = 0;
};
