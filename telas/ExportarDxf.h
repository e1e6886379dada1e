#pragma once
// "Exportar DXF..." e "Exportar prancha em PDF...": a prancha de fôrma e armação do projeto
// atual (seção, detalhe, vista lateral, dobramento, quadros, resumo, notas e carimbo),
// gravada num arquivo escolhido pelo usuário.
#include <QString>

#include "desenho/Armacao.h"

class QWidget;

namespace tervo {

struct TContexto;

// O carimbo da prancha na janela: fabricante e projetista das configurações, obra e cliente
// do projeto, o nome do arquivo aberto, a data de hoje e o aviso quando alguma verificação
// da norma (ou a da armadura escolhida) não atende.
TDadosPrancha DadosPrancha(const TContexto& ctx, const QString& nomeProjeto);

// Pede o nome (diálogo de salvar, sufixo .dxf, na pasta e com o nome do projeto aberto, ou
// em `pasta` quando não há arquivo), confirma a substituição de um arquivo existente e grava
// pelo caminho atômico. Uma falha é informada e deixa o arquivo antigo inteiro. Devolve true
// se gravou.
bool ExportarDxf(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto);

// O mesmo para a prancha em PDF (sufixo .pdf): a folha pintada em escala no seu formato.
bool ExportarPranchaPdf(QWidget* pai, TContexto& ctx, const QString& pasta, const QString& nomeProjeto);

} // namespace tervo
