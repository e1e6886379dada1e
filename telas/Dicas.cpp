/*
 * Gives the input fields of the dialogs their tooltips, taken from one fixed table keyed by the
 * object names of the dialog and of the field. AplicarDicas walks a window and its dialogs, and
 * each editable field without a tooltip is looked up through DicaDoCampo. Fields of the four
 * registration dialogs that have no entry fall back to a general free-text tip. The object names
 * must therefore be set before the tips are applied, and renaming a widget silently drops its tip.
 */
#include "telas/Dicas.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

#include "arquivos/ArquivoProjeto.h"

namespace tervo {

namespace {

// One row of the table. The pair of window and field is the key, since field names repeat: "Edit1"
// occurs in Fadicionaterreno, Fcriterio and Fcusto with a different text in each.
struct TDica {
    // Object name of the dialog, compared exactly, including case.
    const char* janela;
    const char* campo;
    // UTF-8 text shown to the user; it may hold the marker {tamanho}, which ComTamanho fills in.
    const char* texto;
};

// Na ordem das janelas e dos campos; os limites são os das mensagens de confirmação.
const TDica dicas[] = {
    {"Fgeometria", "Ebl", "Largura livre, em m: até 4,50 m e maior que duas vezes a mísula (horizontal)."},
    {"Fgeometria", "Ehl", "Altura livre, em m: até 4,00 m e maior que a mísula (vertical)."},
    {"Fgeometria", "Emh",
     "Mísula (horizontal), em cm, inteiro: menor que a metade da largura livre; 0 para seção sem mísula."},
    {"Fgeometria", "Eep",
     "Espessura (da parede), em cm, inteiro: no mínimo 15 cm, menor que a altura livre (na seção constante "
     "também menor que a largura livre) e maior que duas vezes o cobrimento."},
    {"Fgeometria", "Emv",
     "Mísula vertical, em cm, inteiro: menor que a altura livre; 0 para seção sem mísula."},
    {"Fgeometria", "Eeb",
     "Espessura da base, em cm, inteiro: no mínimo 15 cm, menor que a largura livre e maior que duas vezes o "
     "cobrimento."},
    {"Fgeometria", "Elargcan", "Comprimento do canal, em m: no mínimo 1,50 m."},
    {"Finstalacao", "EgamaS", "Peso específico do solo escolhido, em kN/m³ (da lista de solos)."},
    {"Finstalacao", "Efi", "Ângulo de atrito do solo escolhido, em graus (da lista de solos)."},
    {"Finstalacao", "Eka", "Coeficiente de empuxo ativo de Rankine, calculado do ângulo de atrito."},
    {"Finstalacao", "Eko", "Coeficiente de empuxo em repouso de Jaky, calculado do ângulo de atrito."},
    {"Finstalacao", "Einc",
     "Inclinação da terraplenagem, em graus, inteiro: maior que zero e no máximo o ângulo de atrito do solo; "
     "com veículo classe 30 ou 45, no máximo 5."},
    {"Fadicionaterreno", "Edit1",
     "Nome do solo novo, como aparecerá na lista: no máximo {tamanho} caracteres."},
    {"Fadicionaterreno", "Edit2", "Peso específico do solo, em kN/m³: maior que zero."},
    {"Fadicionaterreno", "Edit3", "Ângulo de atrito do solo, em graus: maior que zero e menor que 90."},
    {"Fsobrecarga", "E1", "Força uniformemente distribuída na superfície, em kN/m²: de 0,01 a 100000,00."},
    {"Fsobrecarga", "Edv", "Distância do veículo até o canal, em m: de 0,30 a 100,00 m."},
    {"Farmadura", "Einc",
     "Ângulo de içamento α entre a linga e a horizontal, em graus, inteiro: maior que zero e menor que 180 "
     "(acima de 90 a linga se abre para fora, com balancim mais largo que o canal)."},
    {"Farmadura", "EcoefI", "Coeficiente de impacto do içamento, adimensional: de 1,00 a 5,00."},
    {"Farmadura", "Efcj", "Resistência do concreto no içamento (fcj), em MPa: de 10,00 a 90,00 MPa."},
    {"Fcriterio", "EgamaC", "Peso específico do concreto, em kN/m³: de 15,00 a 35,00."},
    {"Fcriterio", "Efck", "Resistência característica do concreto (fck), em MPa: de 15,00 a 90,00 MPa."},
    {"Fcriterio", "Eela",
     "Módulo de deformação longitudinal (Ec), em MPa: maior que zero; com o cálculo automático, "
     "0,85 · 5600 · √fck."},
    {"Fcriterio", "EgamaY", "Peso específico do aço, em kN/m³: de 70,00 a 90,00."},
    {"Fcriterio", "EapoB",
     "Módulo de reação do solo (kr), em MPa/m: maior que zero (o menor valor gravado é 0,0001)."},
    {"Fcriterio", "Epp", "Coeficiente de ponderação do peso próprio: de 1,00 a 3,00."},
    {"Fcriterio", "ELUso", "Coeficiente de ponderação do solo: de 1,00 a 3,00."},
    {"Fcriterio", "ELUcm", "Coeficiente de ponderação da carga móvel: de 1,00 a 3,00."},
    {"Fcriterio", "ELUag", "Coeficiente de ponderação da água: de 1,00 a 3,00."},
    {"Fcriterio", "EcoefC", "Coeficiente de ponderação do concreto (γc): de 1,00 a 3,00."},
    {"Fcriterio", "EcoefA", "Coeficiente de ponderação do aço (γs): de 1,00 a 3,00."},
    {"Fcriterio", "Ecbr",
     "Cobrimento da armadura, em cm: de 0,01 a 10,00 e menor que a metade da menor espessura da seção."},
    {"Fcriterio", "Edit1", "Comprimento de ancoragem, em cm: de 0,01 a 500,00."},
    {"Fcriterio", "Eab",
     "Variação abaixo da área calculada aceita na escolha das barras, em %: de 0,01 a 100000,00."},
    {"Fcriterio", "Eac",
     "Variação acima da área calculada aceita na escolha das barras, em %: de 0,01 a 100000,00."},
    {"Fcriterio", "Edabliu", "Abertura máxima de fissura (w), em mm: de 0,01 a 1,00."},
    {"Fcriterio", "EpsiCarga",
     "Fator ψ1 da sobrecarga (veículo ou carga distribuída) na combinação frequente da verificação "
     "complementar: de 0 a 1; padrão 0,50 (cargas móveis de pontes rodoviárias, Tabela 11.2 da NBR 6118)."},
    {"Fcriterio", "EpsiAgua",
     "Fator ψ1 da água na combinação frequente da verificação complementar: de 0 a 1; padrão 1,00 (nível "
     "d'água tomado como de longa duração)."},
    {"Fcriterio", "EdeltaC",
     "Tolerância de execução Δc do cobrimento nominal, em mm: de 0 a 20; padrão 10 mm, 5 mm com controle "
     "rigoroso da execução (pré-moldado)."},
    {"Fcriterio", "EespessuraMaxima",
     "Espessura máxima das paredes e da base, em cm, que o dimensionamento pela NBR 6118 pode adotar quando "
     "nada atende na espessura do projeto: de 15 a 200; vazio (padrão) para não buscar a espessura."},
    {"Fcriterio", "EpassoEspessura", "Passo da busca da espessura, em cm: de 1 a 50; padrão 1."},
    {"Fcriterio", "EclassesConcreto",
     "Classes de concreto que o dimensionamento pela NBR 6118 pode adotar além da do projeto: fck em MPa = "
     "preço em UM/m³, separadas por \";\" (por exemplo 35=185,00;40=200,00), em no máximo {tamanho} "
     "caracteres; "
     "vazio (padrão) para nenhuma."},
    {"Fcriterio", "ScrollBar1", "Comprimento máximo de cada elemento finito, em cm: de 5 a 30."},
    {"Fobra", "Erevisao",
     "Revisão dos documentos deste projeto (memória, relatório, prancha e IFC): de 1 a 4 letras sem acento "
     "ou algarismos, por exemplo 0, 1 ou A; entra no código do documento (nome-R0)."},
    {"Fobra", "EdescricaoRevisao",
     "Descrição da revisão na tabela de revisões, até 80 caracteres; vazia: \"Emissão inicial\" na revisão 0 "
     "e \"Revisão N\" nas outras."},
    {"Fcusto", "Edit1", "Preço do aço CA 60, em UM por kg: de 0,01 a 1000000,00."},
    {"Fcusto", "Edit2", "Preço do aço CA 50, em UM por kg: de 0,01 a 1000000,00."},
    {"Fcusto", "Edit3", "Preço do concreto, em UM por m³: de 0,01 a 1000000,00."},
    {"Fcusto", "Edit4", "Quantidade de peças, em unidades: de 1,00 a 1000000,00."},
};

// {tamanho}: o maior campo de texto, o de uma linha do arquivo (arquivos/ArquivoProjeto.h).
const char* const dicaTextoLivre = "Texto livre de no máximo {tamanho} caracteres (na observação, as quebras "
                                   "de linha contam um cada); aceita "
                                   "as letras acentuadas do português (caracteres do Windows-1252).";

// Replaces the marker with tamanhoMaximoCampo, so the limit quoted in the tips follows the
// constant instead of being typed into each text. A text without the marker comes back unchanged.
QString ComTamanho(const char* texto) {
    return QString::fromUtf8(texto).replace(QLatin1String("{tamanho}"), QString::number(tamanhoMaximoCampo));
}

// Dialogs whose fields are mostly free text. Only these get the general tip, so a field missing
// from the table in another dialog, such as Fcriterio, stays without one instead of being
// described wrongly.
bool EhContato(const QString& janela) {
    return janela == QLatin1String("Fobra") || janela == QLatin1String("Fcliente") ||
           janela == QLatin1String("Fprojetista") || janela == QLatin1String("Ffabricante");
}

// The search for children is recursive and so also returns widgets nested in groups, labels,
// buttons and the inner parts of composite controls; the tests below narrow it down.
void AplicarNaJanela(QDialog* d) {
    const QString janela = d->objectName();
    for (QWidget* w : d->findChildren<QWidget*>()) {
        // A dialog nested under this one has its own window and must be looked up under its own
        // name, which happens when AplicarDicas reaches it. Keeping an existing tooltip preserves
        // texts set elsewhere and makes a second call harmless.
        if (w->window() != d || !w->toolTip().isEmpty()) continue;
        // Scroll bars count as fields because one of them, ScrollBar1 in Fcriterio, is itself an
        // input.
        const bool campo = qobject_cast<QLineEdit*>(w) || qobject_cast<QScrollBar*>(w) ||
                           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
        if (!campo) continue;
        QString dica = DicaDoCampo(janela, w->objectName());
        // The table comes first: Erevisao in Fobra gets its own text, and other text fields there
        // get the general one. Scroll bars are left out because a multi-line editor contains its
        // own bars, which the recursive search also finds and which hold no text.
        if (dica.isEmpty() && EhContato(janela) && !qobject_cast<QScrollBar*>(w))
            dica = ComTamanho(dicaTextoLivre);
        if (!dica.isEmpty()) w->setToolTip(dica);
    }
}

} // namespace

// Linear search where the first matching row wins, so a duplicate key further down would never be
// used. For example, "Fcusto" with "Edit1" gives the CA 60 price tip, while an unknown pair gives
// an empty string.
QString DicaDoCampo(const QString& janela, const QString& campo) {
    for (const TDica& d : dicas)
        if (janela == QLatin1String(d.janela) && campo == QLatin1String(d.campo)) return ComTamanho(d.texto);
    return {};
}

// The window may itself be a dialog, and findChildren does not return the object it is called on,
// hence the separate first step. Only dialogs that already exist are reached, hidden ones
// included; one created later needs another call. The pointer must not be null.
void AplicarDicas(QWidget* janela) {
    if (auto* d = qobject_cast<QDialog*>(janela)) AplicarNaJanela(d);
    for (QDialog* d : janela->findChildren<QDialog*>())
        AplicarNaJanela(d);
}

} // namespace tervo
