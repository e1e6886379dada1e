#include "telas/TFadicionaterreno.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculo/Numero.h"
#include "telas/Filtros.h"

namespace tervo {

TFadicionaterreno::TFadicionaterreno(TContexto& ctx, QWidget* pai) : DialogoConfirmavel(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fadicionaterreno"));
    setWindowTitle(QStringLiteral("Adicionar Terreno"));
    resultadoSemConfirmar = QDialog::Rejected;
    setFixedSize(330, 160);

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
    Edit1 = linha(14, QStringLiteral("Nome do Solo"), "Edit1", {});
    Edit2 = linha(44, QStringLiteral("Peso Específico"), "Edit2", QStringLiteral("kN/m³"));
    Edit3 = linha(74, QStringLiteral("Ângulo de Atrito"), "Edit3", QStringLiteral("graus"));
    FiltrarTeclaDecimal(Edit2);

    CriarBotaoConfirma(this, QStringLiteral("Confirma"))->setGeometry(110, 114, 100, 30);
    CriarBotaoCancela(this, QStringLiteral("Cancela"))->setGeometry(218, 114, 100, 30);
}

void TFadicionaterreno::Esvaziar() {
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
}

void TFadicionaterreno::aoMostrar() {
    Esvaziar();
}

void TFadicionaterreno::showEvent(QShowEvent* e) {
    DialogoConfirmavel::showEvent(e);
    Edit1->setFocus(Qt::OtherFocusReason);
}

bool TFadicionaterreno::Recusar(const QString& mensagem, QLineEdit* campo) {
    ctx_.interacao.informar(this, mensagem);
    confirmado = 0;
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TFadicionaterreno::Validar() {
    if (Edit1->text().isEmpty()) return Recusar(QStringLiteral("Entre com o Nome do Solo."), Edit1);
    if (Edit2->text().isEmpty()) return Recusar(QStringLiteral("Entre com o Peso Específico."), Edit2);
    if (Edit3->text().isEmpty()) return Recusar(QStringLiteral("Entre com o Ângulo de Atrito."), Edit3);
    // O solo entra na lista com o peso em duas casas e o ângulo sem casas: é esse valor
    // arredondado que o cálculo usará, e ele precisa ser um número positivo (o ângulo
    // abaixo de 90°, senão ka e ko perdem o sentido).
    const auto peso = LerNumero(Edit2->text().trimmed().toStdString());
    if (!peso || Arredondar(*peso, 2) <= 0)
        return Recusar(QStringLiteral("O Peso Específico deverá ser um número maior que zero."), Edit2);
    const auto angulo = LerNumero(Edit3->text().trimmed().toStdString());
    if (!angulo || Arredondar(*angulo, 0) <= 0)
        return Recusar(QStringLiteral("O Ângulo de Atrito deverá ser um número maior que zero."), Edit3);
    if (Arredondar(*angulo, 0) >= 90)
        return Recusar(QStringLiteral("O Ângulo de Atrito deverá ser menor que 90 graus."), Edit3);
    return true;
}

bool TFadicionaterreno::aoFechar(bool confirmou) {
    if (!confirmou) {
        Esvaziar();
        return true;
    }
    if (!Validar()) return false;
    TSolo solo;
    solo.nome = Edit1->text().toStdString();
    solo.pesoEspecifico = FormatarNumero(*LerNumero(Edit2->text().trimmed().toStdString()), 2);
    solo.anguloAtrito = FormatarNumero(*LerNumero(Edit3->text().trimmed().toStdString()), 0);
    ctx_.cfg.solos.push_back(solo);
    return true;
}

void TFadicionaterreno::aposFechar(bool confirmou) {
    // A lista de solos da instalação é refeita com este diálogo já escondido.
    if (confirmou) emit soloAdicionado();
}

} // namespace tervo
