#pragma once
#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace horavox {

class ClockWidget;

struct ChosenFont {
    QFont font;
    QColor color; // invalid: the palette's window-text colour
};

// Clock font dialog laid out as desktop font dialogs are: labelled lists of
// families (scalable, non-symbol), styles and sizes (10 to 24 points),
// underline, strike-out and a colour box, a sample, and an Apply button that
// takes the current choice into the dialog's font without closing it.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    // The dialog's font: what was set, then what Apply or OK took over.
    ChosenFont clockFont() const { return font_; }
    void setClockFont(const ChosenFont& f);
    // Opens on the clock's font and colour; the clock gets what was chosen.
    void editClockFont(ClockWidget& clock);

    // The choice shown in the controls, not yet taken over.
    ChosenFont choice() const;

    // Rows of the style list.
    enum Style { Regular, Italic, Bold, BoldItalic };

    QListWidget* family = nullptr;
    QListWidget* styles = nullptr;
    QListWidget* sizes = nullptr;
    QCheckBox* underline = nullptr;
    QCheckBox* strikeOut = nullptr;
    QComboBox* colors = nullptr;
    QLabel* sample = nullptr;
    QPushButton* applyButton = nullptr;

public slots:
    void apply();
    void accept() override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void fillColors();
    void updateSample();

    ChosenFont font_;
    bool settingFont_ = false;
    bool familyChanged_ = false; // by the user since setClockFont
};

} // namespace horavox
