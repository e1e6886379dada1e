#pragma once
// As dicas (tooltips) dos campos de entrada: o que o campo é, a unidade e os limites que a
// confirmação confere. Ficam numa tabela só, por janela e campo, para que o texto da dica e
// as regras de calculo/Validacao.cpp sejam revistos juntos.
#include <QString>

class QWidget;

namespace tervo {

// A dica do campo `campo` da janela `janela` (nomes de objeto); vazia quando não há.
QString DicaDoCampo(const QString& janela, const QString& campo);

// Põe a dica em cada campo de `janela` e dos diálogos dentro dela; os campos de texto livre
// dos contatos recebem a dica comum dos textos. Não troca uma dica já posta.
void AplicarDicas(QWidget* janela);

} // namespace tervo
