#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>

class QWidget;

namespace horavox::test {

// Put before every line of a text that went through translation.
inline const QString kMark = QStringLiteral("\u00a4");

// Marks every line of every text that goes through translation, Qt's own
// texts included: a text shown without the mark was never translated.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override;
};

// Every text a widget, its children and their actions show or tell a screen
// reader, as "where: text"; names the user gave and numbers left out.
QStringList shownTexts(QWidget* root);

// Those of `texts` without the mark.
QStringList unmarked(const QStringList& texts);

} // namespace horavox::test
