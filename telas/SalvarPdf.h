#pragma once
// O nome do PDF de "Salvar PDF" (relatório e memória de cálculo): o diálogo de salvar,
// ".pdf" quando falta e a pergunta antes de substituir um arquivo que já existe (o diálogo
// não pergunta: a pergunta é do programa, como no Salvar como...).
#include <QString>

class QWidget;

namespace tervo {

struct TContexto;

// O caminho escolhido, ou vazio quando o usuário desistiu. Um "Não" à substituição volta
// ao diálogo com o nome escolhido; um nome que é um dos arquivos abertos pela janela (o
// projeto, as configurações, as figuras, a lista de recentes), também por um link, é
// recusado com a mensagem e volta ao diálogo.
QString EscolherPdf(QWidget* pai, TContexto& ctx, const QString& inicial);

} // namespace tervo
