// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pseudo_translate: fills a Qt Linguist catalogue that lupdate has just
// written with a pseudo-translation of every source text, for the fit test
// to run a language that is longer than any real one and accented above and
// below, before a translator sees the texts. Never shown to players.
//
//     pseudo_translate <catalogue from lupdate.ts> <pseudo-translation.ts>
//
// "Guesses:" becomes "[Ĝüéššéš~~~:]": each letter with a mark above or below
// it (from Latin-1 and Latin Extended-A, which every face of the window
// holds), each word about 40 % longer with tildes at its end, and the whole
// between brackets, so that a cut end shows. Placeholders (%1, %L1, %n),
// white space, line breaks and every other character stay as they are; a
// text with plural forms gets the same pseudo-text in each form.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {

QChar accented(QChar letter)
{
    // clang-format off
    static const QHash<QChar, QChar> marked{
        {u'A', u'Å'}, {u'C', u'Ç'}, {u'D', u'Ď'}, {u'E', u'É'}, {u'G', u'Ĝ'}, {u'H', u'Ĥ'}, {u'I', u'Ï'},
        {u'J', u'Ĵ'}, {u'K', u'Ķ'}, {u'L', u'Ļ'}, {u'N', u'Ñ'}, {u'O', u'Ö'}, {u'R', u'Ŗ'}, {u'S', u'Š'},
        {u'T', u'Ţ'}, {u'U', u'Ü'}, {u'W', u'Ŵ'}, {u'Y', u'Ý'}, {u'Z', u'Ž'},
        {u'a', u'ą'}, {u'c', u'ç'}, {u'd', u'ď'}, {u'e', u'é'}, {u'g', u'ĝ'}, {u'h', u'ĥ'}, {u'i', u'į'},
        {u'j', u'ĵ'}, {u'k', u'ķ'}, {u'l', u'ļ'}, {u'n', u'ñ'}, {u'o', u'ö'}, {u'r', u'ŗ'}, {u's', u'š'},
        {u't', u'ţ'}, {u'u', u'ü'}, {u'w', u'ŵ'}, {u'y', u'ý'}, {u'z', u'ž'},
    };
    // clang-format on
    return marked.value(letter, letter);
}

QString pseudo(const QString& source)
{
    if (source.trimmed().isEmpty())
        return source;
    static const QRegularExpression placeholder(QStringLiteral("^%(L?[0-9]+|L?n|%)"));
    const qsizetype first = source.indexOf(QRegularExpression(QStringLiteral("\\S")));
    const qsizetype last = source.lastIndexOf(QRegularExpression(QStringLiteral("\\S")));
    QString result = source.left(first) + u'[';
    for (qsizetype i = first; i <= last;) {
        const QRegularExpressionMatch held = placeholder.match(QStringView(source).mid(i));
        if (held.hasMatch()) {
            result += held.captured();
            i += held.capturedLength();
        } else if (source.at(i).isLetter()) {
            qsizetype letters = 0;
            for (; i <= last && source.at(i).isLetter(); ++i, ++letters)
                result += accented(source.at(i));
            result += QString(std::max<qsizetype>(1, std::lround(0.4 * static_cast<double>(letters))), u'~');
        } else {
            result += source.at(i++);
        }
    }
    return result + u']' + source.mid(last + 1);
}

// Copies the catalogue token by token; a translation gets the pseudo-text of
// its message's source in place of what it held, and is finished.
bool translate(QXmlStreamReader& in, QXmlStreamWriter& out)
{
    QString source;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && in.name() == u"source") {
            out.writeCurrentToken(in);
            source = in.readElementText();
            out.writeCharacters(source);
            out.writeEndElement();
        } else if (in.isStartElement() && in.name() == u"translation") {
            out.writeStartElement(QStringLiteral("translation"));
            // A translation with plural forms holds one numerusform per form.
            bool numerus = false;
            while (!in.atEnd()) {
                in.readNext();
                if (in.isStartElement() && in.name() == u"numerusform") {
                    numerus = true;
                    out.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
                    in.skipCurrentElement();
                } else if (in.isEndElement()) {
                    break;
                }
            }
            if (!numerus)
                out.writeCharacters(pseudo(source));
            out.writeEndElement();
        } else if (!in.isStartDocument()) {
            out.writeCurrentToken(in);
        }
    }
    return !in.hasError();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: pseudo_translate <catalogue from lupdate.ts> <pseudo-translation.ts>\n");
        return 2;
    }
    QFile from(arguments.at(1));
    QFile to(arguments.at(2));
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pseudo_translate: cannot read %s or write %s\n", qPrintable(from.fileName()),
                     qPrintable(to.fileName()));
        return 1;
    }
    QXmlStreamReader in(&from);
    QXmlStreamWriter out(&to);
    out.setAutoFormatting(false);
    out.writeStartDocument();
    if (!translate(in, out)) {
        std::fprintf(stderr, "pseudo_translate: %s: %s\n", qPrintable(from.fileName()), qPrintable(in.errorString()));
        return 1;
    }
    out.writeEndDocument();
    return 0;
}
