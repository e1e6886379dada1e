#pragma once
// Letras sublinhadas (Alt + letra) para os menus e os botões de cada janela. A letra de cada
// texto é escolhida uma vez, sem repetir dentro do mesmo menu ou da mesma janela: primeiro
// a inicial de uma palavra, depois qualquer letra sem acento; um texto que já tem "&"
// fica como está.
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace tervo {

// Os textos com a letra marcada, na mesma ordem.
QStringList ComMnemonicos(const QStringList& textos);

// Os títulos da barra de menus e os itens de cada menu (também dos submenus).
void DefinirMnemonicos(QMenuBar* barra);
void DefinirMnemonicos(QMenu* menu);
// Os botões de comando de uma janela (e de cada diálogo dentro dela, cada um por si).
void DefinirMnemonicosBotoes(QWidget* janela);

// Alt + uma letra que não é atalho de nada não escreve a letra no campo com o foco (o Qt a
// escreveria, como se Alt não estivesse apertado). Um filtro na aplicação inteira, do dono.
void IgnorarAltSemAlvo(QObject* dono);

} // namespace tervo
