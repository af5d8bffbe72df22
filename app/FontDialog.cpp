#include "FontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace horavox {

namespace {

const std::pair<const char*, QColor> kColors[] = {
    {"Black", QColor(0, 0, 0)},       {"Maroon", QColor(128, 0, 0)},    {"Green", QColor(0, 128, 0)},
    {"Olive", QColor(128, 128, 0)},   {"Navy", QColor(0, 0, 128)},      {"Purple", QColor(128, 0, 128)},
    {"Teal", QColor(0, 128, 128)},    {"Gray", QColor(128, 128, 128)},  {"Silver", QColor(192, 192, 192)},
    {"Red", QColor(255, 0, 0)},       {"Lime", QColor(0, 255, 0)},      {"Yellow", QColor(255, 255, 0)},
    {"Blue", QColor(0, 0, 255)},      {"Fuchsia", QColor(255, 0, 255)}, {"Aqua", QColor(0, 255, 255)},
    {"White", QColor(255, 255, 255)},
};

// A list or box takes the name of the label that introduces it: a screen
// reader hears a list's name, while Qt passes a label's tie only for some
// kinds of controls.
void nameFromLabels(QWidget* dialog)
{
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        if (field && field->accessibleName().isEmpty())
            field->setAccessibleName(label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    }
}

} // namespace

FontDialog::FontDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SatFont"));
    setWindowTitle(QStringLiteral("Font"));

    // The list is made once: a font combo box would rebuild it (symbol fonts
    // and all) whenever the current font is set.
    family = new QComboBox(this);
    family->setObjectName(QStringLiteral("family"));
    family->setAccessibleName(QStringLiteral("Font"));
    for (const QString& f : QFontDatabase::families()) {
        // Symbol typefaces cannot show the digits. Fontconfig reports them
        // with Latin as well, so any mention of Symbol rules a family out.
        if (QFontDatabase::isSmoothlyScalable(f) && !QFontDatabase::writingSystems(f).contains(QFontDatabase::Symbol))
            family->addItem(f);
    }

    sizes = new QListWidget(this);
    sizes->setObjectName(QStringLiteral("sizes"));
    sizes->setAccessibleName(QStringLiteral("Size"));
    for (int pt = 10; pt <= 24; ++pt)
        sizes->addItem(QString::number(pt));
    sizes->setMaximumWidth(60);

    bold = new QCheckBox(QStringLiteral("&Bold"), this);
    italic = new QCheckBox(QStringLiteral("&Italic"), this);
    underline = new QCheckBox(QStringLiteral("&Underline"), this);
    strikeOut = new QCheckBox(QStringLiteral("Stri&keout"), this);
    colors = new QComboBox(this);
    colors->setObjectName(QStringLiteral("colors"));
    for (const auto& [name, color] : kColors) {
        QPixmap swatch(12, 12);
        swatch.fill(color);
        colors->addItem(QIcon(swatch), QString::fromLatin1(name), color);
    }

    sample_ = new QLabel(QStringLiteral("AaBbYyZz 12:34:56"), this);
    sample_->setMinimumHeight(50);
    sample_->setAlignment(Qt::AlignCenter);

    auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeOut);
    effectsLayout->addWidget(underline);
    auto* colorRow = new QHBoxLayout;
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"), effects);
    colorLabel->setBuddy(colors);
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colors);
    effectsLayout->addLayout(colorRow);

    auto* styleBox = new QVBoxLayout;
    styleBox->addWidget(bold);
    styleBox->addWidget(italic);

    auto* top = new QHBoxLayout;
    top->addWidget(family, 1);
    top->addLayout(styleBox);
    top->addWidget(sizes);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    applyButton = buttons->button(QDialogButtonBox::Apply);
    connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &FontDialog::apply);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(effects);
    layout->addWidget(sample_);
    layout->addWidget(buttons);

    for (QCheckBox* box : {bold, italic, underline, strikeOut})
        connect(box, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(family, &QComboBox::currentIndexChanged, this, [this] {
        familyChanged_ = familyChanged_ || !settingFont_;
        updateSample();
    });
    connect(sizes, &QListWidget::itemSelectionChanged, this, &FontDialog::updateSample);
    connect(colors, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
    nameFromLabels(this);
}

void FontDialog::setClockFont(const ChosenFont& f)
{
    font_ = f;
    settingFont_ = true;
    familyChanged_ = false;
    // The stored family when it is installed, else what stands in for it.
    int row = family->findText(f.font.family(), Qt::MatchFixedString);
    if (row < 0)
        row = family->findText(QFontInfo(f.font).family(), Qt::MatchFixedString);
    family->setCurrentIndex(row);
    settingFont_ = false;
    sizes->setCurrentRow(-1);
    sizes->clearSelection();
    bold->setChecked(f.font.bold());
    italic->setChecked(f.font.italic());
    underline->setChecked(f.font.underline());
    strikeOut->setChecked(f.font.strikeOut());
    const int index = colors->findData(f.color);
    colors->setCurrentIndex(index);
    updateSample();
}

ChosenFont FontDialog::choice() const
{
    ChosenFont c = font_;
    // A family the user did not change stays as stored, even one that is
    // not installed and only shown by its stand-in.
    if (familyChanged_ && family->currentIndex() >= 0)
        c.font.setFamily(family->currentText());
    // The selection, not the current item: the list makes its first row
    // current whenever it gets the focus, which is no choice of the user's.
    if (const auto picked = sizes->selectedItems(); !picked.isEmpty())
        c.font.setPointSize(picked.first()->text().toInt());
    c.font.setBold(bold->isChecked());
    c.font.setItalic(italic->isChecked());
    c.font.setUnderline(underline->isChecked());
    c.font.setStrikeOut(strikeOut->isChecked());
    if (colors->currentIndex() >= 0)
        c.color = colors->currentData().value<QColor>();
    return c;
}

void FontDialog::apply()
{
    font_ = choice();
}

void FontDialog::accept()
{
    font_ = choice();
    QDialog::accept();
}

void FontDialog::updateSample()
{
    const ChosenFont c = choice();
    QFont f = c.font;
    f.setPointSize(qBound(10, f.pointSize() > 0 ? f.pointSize() : 16, 24));
    sample_->setFont(f);
    QPalette pal = sample_->palette();
    pal.setColor(QPalette::WindowText, c.color);
    sample_->setPalette(pal);
}

} // namespace horavox
