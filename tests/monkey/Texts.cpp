#include "tests/monkey/Texts.h"

#include "quiz/QuestionSpec.h"

namespace rebus::monkey {

namespace {

QString megabyte()
{
    // One MiB of UTF-8: Cyrillic, Latin, digits, a space now and then.
    const QString piece = QStringLiteral("Иммунитет immunity 0123 ");
    QString text;
    while (text.toUtf8().size() < 1024 * 1024) text += piece.repeated(512);
    return text;
}

std::vector<QString> build()
{
    std::vector<QString> t = {
        QString(),
        megabyte(),
        QStringLiteral("😀👍🏽👨‍👩‍👧🇷🇺"),
        QStringLiteral("שלום עולם"),
        QStringLiteral("مرحبا بالعالم"),
        QStringLiteral("Лимо\u0301н"),
        QStringLiteral("e\u0301\u0302\u0303\u0304\u0305"),
        QStringLiteral("\u0001\u0002\t\n\r\u007f\u200b\u202e\u2028"),
        QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00),
        QString(40000, QChar(u'Ж')),
        QStringLiteral(" "),
    };
    for (const quiz::QuestionSpec& q : quiz::kQuestions) {
        const QString answer = QString::fromUtf8(q.answer.data(), qsizetype(q.answer.size()));
        t.push_back(answer);
        t.push_back(answer);  // right answers come up as often as the near misses
        t.push_back(answer + u' ');
        t.push_back(answer.toLower());
        t.push_back(answer.toUpper());
        t.push_back(QString(answer).replace(u'о', u'o'));  // a Latin look-alike
    }
    return t;
}

}  // namespace

const std::vector<QString>& texts()
{
    static const std::vector<QString> t = build();
    return t;
}

std::size_t megabyteText() { return 1; }

}  // namespace rebus::monkey
