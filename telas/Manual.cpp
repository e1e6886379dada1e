/*
 * Walks a text document block by block and collects its headings.
 */
#include "telas/Manual.h"

#include <QTextBlock>
#include <QTextDocument>

namespace tervo {

std::vector<TTituloManual> TitulosDoManual(const QTextDocument& documento) {
    std::vector<TTituloManual> r;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const int nivel = b.blockFormat().headingLevel();
        const QString texto = b.text().trimmed();
        // Ordinary paragraphs have heading level 0, so the lower bound drops them too.
        if (nivel < 1 || nivel > 3 || texto.isEmpty()) continue;
        r.push_back({texto, nivel, b.position()});
    }
    return r;
}

} // namespace tervo
