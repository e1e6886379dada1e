#pragma once
// O nome do PDF de "Salvar PDF" (relatório e memória de cálculo): o diálogo de salvar,
// ".pdf" quando falta e a pergunta antes de substituir um arquivo que já existe (o diálogo
// não pergunta: a pergunta é do programa, como no Salvar como...).
#include <QString>

class QWidget;

namespace tervo {

class Interacao;

// O caminho escolhido, ou vazio quando o usuário desistiu. Um "Não" à substituição volta
// ao diálogo com o nome escolhido.
QString EscolherPdf(QWidget* pai, Interacao& interacao, const QString& inicial);

} // namespace tervo
