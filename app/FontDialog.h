#pragma once
#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace horavox {

struct ChosenFont {
    QFont font;
    QColor color;
};

// Clock font dialog: scalable, non-symbol typefaces, sizes 10 to 24 points,
// underline, strike-out and colour, and an Apply button that takes the
// current choice into the dialog's font without closing it.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    // The dialog's font: what was set, then what Apply or OK took over.
    ChosenFont clockFont() const { return font_; }
    void setClockFont(const ChosenFont& f);

    // The choice shown in the controls, not yet taken over.
    ChosenFont choice() const;

    QComboBox* family = nullptr;
    QListWidget* sizes = nullptr;
    QCheckBox* bold = nullptr;
    QCheckBox* italic = nullptr;
    QCheckBox* underline = nullptr;
    QCheckBox* strikeOut = nullptr;
    QComboBox* colors = nullptr;
    QPushButton* applyButton = nullptr;

public slots:
    void apply();
    void accept() override;

private:
    void updateSample();

    ChosenFont font_;
    QLabel* sample_ = nullptr;
    bool settingFont_ = false;
    bool familyChanged_ = false; // by the user since setClockFont
};

} // namespace horavox
