#pragma once

#include <QWidget>

class QLabel;

// The handwriting strip as a control: white, with its guide lines, and the tracing word in light
// grey letters from the strip's left end, cut off at its right edge. The strip window and the
// options screen's preview both show one.
class HandwritingStripView final : public QWidget
{
    Q_OBJECT

public:
    explicit HandwritingStripView(QWidget* parent = nullptr);

    // The tracing word, TestLabel; it grows to fit its text.
    QLabel* tracingWord() const { return TestLabel; }
    void setTracingWord(const QString& word);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* TestLabel = nullptr;
};
