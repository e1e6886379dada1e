#include "telas/TFsobrecarga.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "calculo/Numero.h"
#include "calculo/Validacao.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/Campos.h"
#include "telas/Filtros.h"

namespace tervo {

namespace {

// Opções na ordem dos botões Radio1..Radio5.
const char* const tipos[] = {"", "DIS", "R30", "R45", "RET", "NAO"};
bool EhVeiculo(int opcao) {
    return opcao >= 2 && opcao <= 4;
}
bool EhVeiculo(const std::string& tipo) {
    return TTipoSobrecarga(tipo).veiculo();
}

int OpcaoDoTipo(const std::string& tipo) {
    for (int k = 1; k <= 5; ++k)
        if (tipo == tipos[k]) return k;
    return 5;
}

} // namespace

TFsobrecarga::TFsobrecarga(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fsobrecarga"));
    setWindowTitle(QStringLiteral("Sobrecarga"));
    setFixedSize(640, 360);

    grupoPressoes_ = new QGroupBox(QStringLiteral("Pressões produzidas pelo solo e pela água"), this);
    grupoPressoes_->setGeometry(8, 8, 330, 94);
    grupoPressoes_->installEventFilter(this);
    Check1 =
        Criar<QCheckBox>(grupoPressoes_, "Check1", QRect(12, 20, 300, 19), QStringLiteral("Pressão do solo"));
    Check1->setChecked(true);
    Check2 = Criar<QCheckBox>(grupoPressoes_, "Check2", QRect(12, 44, 300, 19),
                              QStringLiteral("Pressão da agua interna (canal cheio)"));
    Check3 = Criar<QCheckBox>(grupoPressoes_, "Check3", QRect(12, 68, 310, 19),
                              QStringLiteral("Pressão da agua externa (canal sem drenagem)"));
    connect(Check1, &QCheckBox::clicked, this, &TFsobrecarga::CheckClick);
    connect(Check2, &QCheckBox::clicked, this, &TFsobrecarga::CheckClick);
    connect(Check3, &QCheckBox::clicked, this, &TFsobrecarga::AtualizarFiguraSobrecarga);

    auto* gSobre = new QGroupBox(QStringLiteral("Pressões prodizidas por sobregargas na superfície"), this);
    gSobre->setGeometry(8, 108, 330, 138);
    const QString textos[] = {{},
                              QStringLiteral("Força uniformente distribuida"),
                              QStringLiteral("Rodoviário classe 30"),
                              QStringLiteral("Rodoviário classe 45"),
                              QStringLiteral("Rodoviário eixo triplo"),
                              QStringLiteral("Nula ou Desprezível")};
    // As linhas dos veículos batem com as posições de Ldv/Edv (39, 62 e 86).
    // A primeira linha desce para baixo do título do grupo, sem encostar na moldura.
    const int topos[] = {0, 20, 39, 62, 86, 110};
    Radio[0] = nullptr;
    for (int k = 1; k <= 5; ++k) {
        Radio[k] = new QRadioButton(textos[k], gSobre);
        Radio[k]->setObjectName(QStringLiteral("Radio%1").arg(k));
        // Só as linhas dos veículos dividem espaço com Ldv/Edv; a da força distribuída usa a
        // largura do grupo para o texto caber inteiro.
        Radio[k]->setGeometry(12, topos[k], k == 1 ? 310 : 190, k == 1 ? 19 : 21);
        connect(Radio[k], &QRadioButton::clicked, this, [this, k] { OpcaoClick(k); });
    }
    Ldv = Criar<QLabel>(gSobre, "Ldv", QRect(202, 43, 56, 17), QStringLiteral("dv (m) ="));
    Edv = Criar<QLineEdit>(gSobre, "Edv", QRect(262, 39, 56, 21));
    FiltrarTeclaDecimal(Edv);

    const QString paineis[] = {{},
                               {},
                               QStringLiteral("Peso do veículo tipo (Q) = 300,00 kN"),
                               QStringLiteral("Peso do veículo tipo (Q) = 450,00 kN"),
                               QStringLiteral("Peso do veículo tipo {Q} = 255,00 kN"),
                               QStringLiteral("q = 0")};
    P[0] = nullptr;
    for (int k = 1; k <= 5; ++k) {
        P[k] = new QFrame(this);
        P[k]->setObjectName(QStringLiteral("P%1").arg(k));
        P[k]->setGeometry(8, 252, 330, 40);
        P[k]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        if (k != 1) {
            auto* t = new QLabel(paineis[k], P[k]);
            t->setGeometry(12, 11, 300, 17);
        }
    }
    auto* rotuloQ = new QLabel(QStringLiteral("q ="), P[1]);
    rotuloQ->setGeometry(12, 11, 24, 17);
    E1 = Criar<QLineEdit>(P[1], "E1", QRect(38, 9, 70, 21));
    FiltrarTeclaDecimal(E1);
    auto* unidadeQ = new QLabel(QStringLiteral("kN/m²"), P[1]);
    unidadeQ->setGeometry(114, 11, 50, 17);

    Image1 = CriarGrupoFigura(this, QStringLiteral("Figura da situação"), QRect(346, 8, 286, 284));

    CriarBotaoConfirma(this)->setGeometry(420, 318, 100, 30);
    CriarBotaoCancela(this)->setGeometry(530, 318, 100, 30);

    CarregarCampos(ctx_.projeto);
}

bool TFsobrecarga::PodeFocar() const {
    return focoPermitido && ctx_.focoPermitido == 1;
}

QString TFsobrecarga::NomeFiguraSobrecarga(bool aguaInterna, bool aguaExterna, const std::string& tipo) {
    int linha = 1;
    if (aguaInterna && aguaExterna)
        linha = 3;
    else if (aguaInterna)
        linha = 2;
    else if (aguaExterna)
        linha = 4;
    QString sufixo;
    if (tipo == "DIS")
        sufixo = QStringLiteral("d");
    else if (EhVeiculo(tipo))
        sufixo = QStringLiteral("r");
    return QStringLiteral("sit%1%2.bmp").arg(linha).arg(sufixo);
}

void TFsobrecarga::AtualizarFiguraSobrecarga() {
    const QString nome = NomeFiguraSobrecarga(Check2->isChecked(), Check3->isChecked(), TipoSelecionado());
    Image1->setProperty("figura", nome);
    const QString caminho = CaminhoFigura(ctx_, nome);
    if (caminho.isEmpty())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(LerImagem(caminho)));
}

bool TFsobrecarga::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == grupoPressoes_ && evento->type() == QEvent::MouseButtonPress) AtualizarFiguraSobrecarga();
    return DialogoEntrada::eventFilter(alvo, evento);
}

void TFsobrecarga::CheckClick() {
    if (!Check1->isChecked()) {
        interacao_.informar(this, QStringLiteral("A pressão do solo vai estar sempre atuando."));
        Check1->setChecked(true);
    }
    AtualizarFiguraSobrecarga();
}

std::string TFsobrecarga::TipoSelecionado() const {
    for (int k = 1; k <= 5; ++k)
        if (Radio[k]->isChecked()) return tipos[k];
    return "NAO";
}

void TFsobrecarga::OpcaoClick(int opcao) {
    // Veículo com aterro inclinado acima de 5: ou a inclinação vira 5, ou fica o eixo
    // triplo; escolher o eixo triplo por aqui refaz a pergunta uma vez.
    for (;;) {
        const auto i = LerNumero(iTrabalho_);
        if (!EhVeiculo(opcao) || !ctx_.projeto.terraplenagemInclinada || !i || *i <= 5) break;
        if (interacao_.perguntar(this,
                                 QStringLiteral("Não é permitido tráfego de veículos com inclinação de "
                                                "terraplenagem maiores que 5%. Deseja mudar a inclinação de "
                                                "terraplenagem para 5%."))) {
            static const std::string cinco = "5";
            iTrabalho_ = cinco;
            break;
        }
        if (opcao == 4) break;
        Radio[4]->setChecked(true);
        opcao = 4;
    }
    MostrarPainel(opcao);
    if (opcao == 1) {
        if (PodeFocar()) E1->setFocus(Qt::OtherFocusReason);
    } else if (EhVeiculo(opcao)) {
        if (PodeFocar()) Edv->setFocus(Qt::OtherFocusReason);
    }
    AtualizarFiguraSobrecarga();
}

void TFsobrecarga::MostrarPainel(int opcao) {
    for (int k = 1; k <= 5; ++k)
        P[k]->setVisible(k == opcao);
    const bool veiculo = EhVeiculo(opcao);
    Ldv->setEnabled(veiculo);
    Edv->setEnabled(veiculo);
    if (veiculo) {
        const int topoRotulo[] = {0, 0, 43, 66, 90};
        const int topoCampo[] = {0, 0, 39, 62, 86};
        Ldv->move(Ldv->x(), topoRotulo[opcao]);
        Edv->move(Edv->x(), topoCampo[opcao]);
    }
}

void TFsobrecarga::CarregarCampos(const TProjeto& p) {
    iTrabalho_ = p.i;
    Check1->setChecked(true);
    Check2->setChecked(p.aguaInterna);
    Check3->setChecked(p.aguaExterna);
    const int opcao = OpcaoDoTipo(p.tipoSobrecarga);
    Radio[opcao]->setChecked(true);
    E1->setText(Q(p.q));
    Edv->setText(Q(p.dv));
    MostrarPainel(opcao);
    // A figura acompanha as opções mostradas, também depois de um Cancela.
    AtualizarFiguraSobrecarga();
}

bool TFsobrecarga::Validar() {
    TProjeto p = projeto_;
    p.tipoSobrecarga = TipoSelecionado();
    p.q = E1->text().toStdString();
    p.dv = Edv->text().toStdString();
    // As regras valem sobre o valor de duas casas que será guardado: "0,001" passaria em
    // "maior que zero" e ficaria "0,00", que o leitor de projetos recusa.
    for (std::string* t : {&p.q, &p.dv})
        if (const auto v = LerCampo(*t)) *t = FormatarNumero(*v, 2);
    // Um q que não mudou desde a abertura não é conferido de novo.
    const TValidacao v = ValidarSobrecarga(p, p.q != aoAbrir_.q);
    return v.ok || Recusar(QString::fromStdString(v.mensagem), v.campo == TCampoEntrada::q ? E1 : Edv);
}

void TFsobrecarga::GravarCampos(TProjeto& p) {
    const std::string tipo = TipoSelecionado();
    p.pressaoSolo = true;
    p.aguaInterna = Check2->isChecked();
    p.aguaExterna = Check3->isChecked();
    p.tipoSobrecarga = tipo;
    // q e dv são regravados com duas casas em toda confirmação. O campo de uma opção não
    // escolhida não foi conferido: se não for um valor aceitável, volta ao texto da
    // abertura, para que o projeto nunca guarde um q ou dv que a conferência recusaria.
    const auto q = ValorCampo(E1);
    p.q = q && (*LerCampo(FormatarNumero(*q, 2)) > 0 || tipo == "DIS") ? FormatarNumero(*q, 2) : aoAbrir_.q;
    const auto dv = ValorCampo(Edv);
    p.dv = dv && *dv >= 0.30 ? FormatarNumero(*dv, 2) : aoAbrir_.dv;
    // A inclinação de 5 aceita na pergunta só fica com classe 30 ou 45.
    p.i = TTipoSobrecarga(tipo).classe30ou45() ? iTrabalho_ : aoAbrir_.i;
}

bool TFsobrecarga::Alterou(const TProjeto& antes, const TProjeto& depois) const {
    if (antes.aguaInterna != depois.aguaInterna || antes.aguaExterna != depois.aguaExterna) return true;
    if (antes.tipoSobrecarga != depois.tipoSobrecarga) return true;
    if (depois.tipoSobrecarga.distribuida() && antes.q != depois.q) return true;
    if (depois.tipoSobrecarga.veiculo() && antes.dv != depois.dv) return true;
    // A inclinação do aterro também é dado do cálculo.
    return antes.i != depois.i;
}

} // namespace tervo
