#include "app/FontDialog.h"
#include "clock/ClockWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace horavox {

namespace {

const std::pair<const char*, QColor> kColors[] = {
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Black"), QColor(0, 0, 0)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Maroon"), QColor(128, 0, 0)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Green"), QColor(0, 128, 0)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Olive"), QColor(128, 128, 0)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Navy"), QColor(0, 0, 128)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Purple"), QColor(128, 0, 128)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Teal"), QColor(0, 128, 128)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Gray"), QColor(128, 128, 128)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Silver"), QColor(192, 192, 192)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Red"), QColor(255, 0, 0)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Lime"), QColor(0, 255, 0)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Yellow"), QColor(255, 255, 0)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Blue"), QColor(0, 0, 255)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Fuchsia"), QColor(255, 0, 255)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "Aqua"), QColor(0, 255, 255)},
    {QT_TRANSLATE_NOOP("horavox::FontDialog", "White"), QColor(255, 255, 255)},
};

const char* const kStyleNames[] = {
    QT_TRANSLATE_NOOP("horavox::FontDialog", "Regular"), QT_TRANSLATE_NOOP("horavox::FontDialog", "Italic"),
    QT_TRANSLATE_NOOP("horavox::FontDialog", "Bold"), QT_TRANSLATE_NOOP("horavox::FontDialog", "Bold Italic")};

// A framed square of the colour, at 1x and 2x so that it stays sharp on a
// scaled screen.
QIcon swatch(const QColor& color, const QColor& frame)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pm(14 * scale, 14 * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QPen(frame, 1.0 / scale));
        p.setBrush(color);
        p.drawRect(QRectF(0.5, 0.5, 13, 13));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// A list with a label above it whose mnemonic moves the focus to the list.
QVBoxLayout* labelled(const QString& caption, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(field, 1);
    return column;
}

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
    setWindowTitle(tr("Font"));

    // The list is made once: a font combo box would rebuild it (symbol fonts
    // and all) whenever the current font is set.
    family = new QListWidget(this);
    family->setObjectName(QStringLiteral("family"));
    family->setAccessibleName(tr("Font"));
    for (const QString& f : QFontDatabase::families()) {
        // Symbol typefaces cannot show the digits. Fontconfig reports them
        // with Latin as well, so any mention of Symbol rules a family out.
        if (QFontDatabase::isSmoothlyScalable(f) && !QFontDatabase::writingSystems(f).contains(QFontDatabase::Symbol))
            family->addItem(f);
    }
    family->setMinimumWidth(180);

    styles = new QListWidget(this);
    styles->setObjectName(QStringLiteral("styles"));
    for (const char* name : kStyleNames)
        styles->addItem(tr(name));

    sizes = new QListWidget(this);
    sizes->setObjectName(QStringLiteral("sizes"));
    sizes->setAccessibleName(tr("Size"));
    for (int pt = 10; pt <= 24; ++pt)
        sizes->addItem(QString::number(pt));
    for (QListWidget* list : {styles, sizes})
        list->setMaximumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24);

    underline = new QCheckBox(tr("&Underline"), this);
    strikeOut = new QCheckBox(tr("Stri&keout"), this);
    colors = new QComboBox(this);
    colors->setObjectName(QStringLiteral("colors"));
    fillColors();

    sample = new QLabel(QStringLiteral("AaBbYyZz 12:34:56"), this);
    sample->setObjectName(QStringLiteral("sample"));
    sample->setMinimumHeight(56);
    sample->setAlignment(Qt::AlignCenter);
    // On the clock's own background, so the sample shows what the clock will.
    sample->setBackgroundRole(QPalette::Button);
    sample->setForegroundRole(QPalette::WindowText);
    sample->setAutoFillBackground(true);
    sample->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeOut);
    effectsLayout->addWidget(underline);
    auto* colorRow = new QHBoxLayout;
    auto* colorLabel = new QLabel(tr("&Color:"), effects);
    colorLabel->setBuddy(colors);
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colors, 1);
    effectsLayout->addLayout(colorRow);
    effectsLayout->addStretch(1);

    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample);

    auto* lists = new QHBoxLayout;
    lists->addLayout(labelled(tr("&Font:"), family, this), 3);
    lists->addLayout(labelled(tr("Font st&yle:"), styles, this), 1);
    lists->addLayout(labelled(tr("&Size:"), sizes, this), 1);

    auto* below = new QHBoxLayout;
    below->addWidget(effects, 1);
    below->addWidget(sampleBox, 2);

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    applyButton = buttons->button(QDialogButtonBox::Apply);
    connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, &FontDialog::apply);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(below);
    layout->addWidget(buttons);
    resize(440, 360);

    for (QCheckBox* box : {underline, strikeOut})
        connect(box, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(family, &QListWidget::currentRowChanged, this, [this] {
        familyChanged_ = familyChanged_ || !settingFont_;
        updateSample();
    });
    connect(styles, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
    connect(sizes, &QListWidget::itemSelectionChanged, this, &FontDialog::updateSample);
    connect(colors, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
    nameFromLabels(this);
}

void FontDialog::fillColors()
{
    const QSignalBlocker block(colors);
    const int current = colors->currentIndex();
    colors->clear();
    const QColor frame = palette().color(QPalette::WindowText);
    // The clock's own default: whatever the desktop's text colour is.
    colors->addItem(swatch(palette().color(QPalette::WindowText), frame), tr("Window text"), QColor());
    for (const auto& [name, color] : kColors)
        colors->addItem(swatch(color, frame), tr(name), color);
    colors->setCurrentIndex(current);
}

void FontDialog::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::PaletteChange) {
        fillColors();
        updateSample();
    }
}

void FontDialog::setClockFont(const ChosenFont& f)
{
    font_ = f;
    settingFont_ = true;
    familyChanged_ = false;
    // The stored family when it is installed, else what stands in for it.
    auto rowOf = [this](const QString& name) {
        const auto found = family->findItems(name, Qt::MatchFixedString);
        return found.isEmpty() ? -1 : family->row(found.first());
    };
    int row = rowOf(f.font.family());
    if (row < 0)
        row = rowOf(QFontInfo(f.font).family());
    family->setCurrentRow(row);
    if (row >= 0)
        family->scrollToItem(family->item(row), QAbstractItemView::PositionAtCenter);
    settingFont_ = false;
    styles->setCurrentRow((f.font.bold() ? Bold : Regular) + (f.font.italic() ? 1 : 0));
    sizes->setCurrentRow(-1);
    sizes->clearSelection();
    underline->setChecked(f.font.underline());
    strikeOut->setChecked(f.font.strikeOut());
    colors->setCurrentIndex(colors->findData(f.color));
    updateSample();
}

ChosenFont FontDialog::choice() const
{
    ChosenFont c = font_;
    // A family the user did not change stays as stored, even one that is
    // not installed and only shown by its stand-in.
    if (familyChanged_ && family->currentItem())
        c.font.setFamily(family->currentItem()->text());
    // The selection, not the current item: the list makes its first row
    // current whenever it gets the focus, which is no choice of the user's.
    if (const auto picked = sizes->selectedItems(); !picked.isEmpty())
        c.font.setPointSize(picked.first()->text().toInt());
    if (const int style = styles->currentRow(); style >= 0) {
        c.font.setBold(style == Bold || style == BoldItalic);
        c.font.setItalic(style == Italic || style == BoldItalic);
    }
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
    sample->setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c.color.isValid() ? c.color : palette().color(QPalette::WindowText));
    sample->setPalette(pal);
}

void FontDialog::editClockFont(ClockWidget& clock)
{
    setClockFont({clock.font(), clock.fontColor()});
    exec();
    clock.setFontColor(font_.color);
    clock.setFont(font_.font);
}

} // namespace horavox
