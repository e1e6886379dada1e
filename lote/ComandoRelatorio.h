#pragma once
// O comando "relatorio" do tervo-lote: calcula um projeto e grava o relatório em PDF, sem
// tela (plataforma offscreen).
#include <memory>

class QGuiApplication;

namespace tervo {

// O preparo dos comandos que pintam PDF sem tela: a plataforma offscreen e a aplicação Qt,
// quando ainda não há uma (nula então). `argc` precisa viver enquanto a aplicação viver.
std::unique_ptr<QGuiApplication> AplicacaoSemTela(int& argc, char** argv);

// tervo-lote relatorio ARQ.tvo -o ARQ.pdf
// Códigos de saída: 0 relatório gravado, 1 processamento interrompido (sem relatório),
// 2 arquivo ilegível, PDF não gravado ou uso incorreto.
int ExecutarRelatorio(int argc, char** argv);

} // namespace tervo
