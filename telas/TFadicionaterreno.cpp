/*
 * Collects a soil's name, specific weight and friction angle, validates them and appends the soil
 * to the settings list. The fields are emptied when the dialog is shown and again on cancelling.
 * On confirming, aoFechar stores the soil only after Validar accepts every field; otherwise
 * Recusar reports the problem and aoFechar returns false. The signal goes out later, from
 * aposFechar, when the soil is already in the list.
 */
#include "telas/TFadicionaterreno.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "calculo/Numero.h"
#include "telas/Campos.h"
#include "telas/Filtros.h"

namespace tervo {

TFadicionaterreno::TFadicionaterreno(TContexto& ctx, QWidget* pai) : DialogoConfirmavel(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fadicionaterreno"));
    setWindowTitle(QStringLiteral("Adicionar Terreno"));
    resultadoSemConfirmar = QDialog::Rejected;
    setFixedSize(330, 160);

    // Builds one row and returns its field. Without a unit the field is 190 pixels wide and ends
    // at 314 of the dialog's 330; with one it is 80 wide and ends at 204, leaving room for the
    // unit at 210.
    auto linha = [this](int y, const QString& rotulo, const char* nome, const QString& unidade) {
        auto* r = new QLabel(rotulo, this);
        r->setGeometry(12, y + 2, 110, 17);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setGeometry(124, y, unidade.isEmpty() ? 190 : 80, 21);
        if (!unidade.isEmpty()) {
            auto* u = new QLabel(unidade, this);
            u->setGeometry(210, y + 2, 60, 17);
        }
        return e;
    };
    nomeSolo_ = linha(14, QStringLiteral("Nome do Solo"), "Edit1", {});
    pesoEspecifico_ = linha(44, QStringLiteral("Peso Específico"), "Edit2", QStringLiteral("kN/m³"));
    anguloAtrito_ = linha(74, QStringLiteral("Ângulo de Atrito"), "Edit3", QStringLiteral("graus"));
    // Only the weight gets the key filter; the angle relies on Validar to turn down text that is
    // not a whole number.
    FiltrarTeclaDecimal(pesoEspecifico_);

    CriarBotaoConfirma(this, QStringLiteral("Confirma"))->setGeometry(110, 114, 100, 30);
    CriarBotaoCancela(this, QStringLiteral("Cancela"))->setGeometry(218, 114, 100, 30);
}

void TFadicionaterreno::Esvaziar() {
    nomeSolo_->clear();
    pesoEspecifico_->clear();
    anguloAtrito_->clear();
}

void TFadicionaterreno::aoMostrar() {
    Esvaziar();
}

void TFadicionaterreno::showEvent(QShowEvent* e) {
    DialogoConfirmavel::showEvent(e);
    // Set after the base class has handled the event, so nothing it does on showing can take the
    // focus away.
    nomeSolo_->setFocus(Qt::OtherFocusReason);
}

// Returns false so that Validar can report and leave in one statement. Resetting confirmado keeps
// the refused attempt from standing as the user's answer.
bool TFadicionaterreno::Recusar(const QString& mensagem, QLineEdit* campo) {
    ctx_.interacao.informar(this, mensagem);
    confirmado = semConfirmar;
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}

// Stops at the first failure, so the user sees one message at a time, with the focus on the field
// it concerns. Empty fields are reported before any number is read.
bool TFadicionaterreno::Validar() {
    if (nomeSolo_->text().isEmpty()) return Recusar(QStringLiteral("Entre com o Nome do Solo."), nomeSolo_);
    if (const QString m = ConferirTamanhoTexto(QStringLiteral("Nome do Solo"), nomeSolo_->text());
        !m.isEmpty())
        return Recusar(m, nomeSolo_);
    if (pesoEspecifico_->text().isEmpty())
        return Recusar(QStringLiteral("Entre com o Peso Específico."), pesoEspecifico_);
    if (anguloAtrito_->text().isEmpty())
        return Recusar(QStringLiteral("Entre com o Ângulo de Atrito."), anguloAtrito_);
    // O solo entra na lista com o peso em duas casas e o ângulo sem casas, que é o que o
    // cálculo usa. Um valor que não cabe nisso é recusado, nunca arredondado: 28,5° virando
    // 29° ficaria do lado contra a segurança sem ninguém saber. O peso positivo e o ângulo
    // abaixo de 90° (senão ka e ko perdem o sentido).
    const std::string textoPeso = pesoEspecifico_->text().trimmed().toStdString();
    const auto peso = LerNumero(textoPeso);
    if (!peso || *peso <= 0)
        return Recusar(QStringLiteral("O Peso Específico deverá ser um número maior que zero."),
                       pesoEspecifico_);
    // A round trip through the stored format: 18.5 comes back equal and passes, while 18.555 comes
    // back as another number and is refused.
    if (*LerNumero(FormatarNumero(*peso, 2)) != *peso)
        return Recusar(QStringLiteral("O Peso Específico deverá ter no máximo duas casas decimais."),
                       pesoEspecifico_);
    const std::string textoAngulo = anguloAtrito_->text().trimmed().toStdString();
    const auto angulo = LerNumero(textoAngulo);
    if (!angulo || *angulo <= 0)
        return Recusar(QStringLiteral("O Ângulo de Atrito deverá ser um número maior que zero."),
                       anguloAtrito_);
    // The value is tested, not the text: 28.5 differs from its floor, 28, while 30 equals its own.
    if (*angulo != std::floor(*angulo))
        return Recusar(QStringLiteral("O Ângulo de Atrito deverá ser um número inteiro de graus."),
                       anguloAtrito_);
    // Together with the two tests above, this leaves whole angles from 1 to 89.
    if (*angulo >= 90)
        return Recusar(QStringLiteral("O Ângulo de Atrito deverá ser menor que 90 graus."), anguloAtrito_);
    return true;
}

bool TFadicionaterreno::aoFechar(bool confirmou) {
    if (!confirmou) {
        Esvaziar();
        return true;
    }
    if (!Validar()) return false;
    TSolo solo;
    solo.nome = nomeSolo_->text().toStdString();
    // LerNumero can be dereferenced here because Validar has just read the same trimmed texts. The
    // formatting loses nothing either, since values needing more decimals were refused.
    solo.pesoEspecifico = FormatarNumero(*LerNumero(pesoEspecifico_->text().trimmed().toStdString()), 2);
    solo.anguloAtrito = FormatarNumero(*LerNumero(anguloAtrito_->text().trimmed().toStdString()), 0);
    ctx_.cfg.solos.push_back(solo);
    return true;
}

void TFadicionaterreno::aposFechar(bool confirmou) {
    // A lista de solos da instalação é refeita com este diálogo já escondido.
    if (confirmou) emit soloAdicionado();
}

} // namespace tervo
