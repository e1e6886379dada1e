#include "telas/TFobra.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "calculo/Validacao.h"

namespace tervo {

TFobra::TFobra(TContexto& ctx, QWidget* pai) : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fobra"));
    setWindowTitle(QStringLiteral("Dados da Obra"));
    auto* grade = new QGridLayout;
    campos_.membros = {nullptr,        &TObra::servicos, &TObra::endereco, &TObra::numero,
                       &TObra::bairro, &TObra::cidade,   &TObra::estado,   &TObra::cep};
    campos_.observacao = &TObra::observacao;
    campos_.Montar(this, ctx.interacao, grade,
                   {QString(), QStringLiteral("Especificação dos Serviços Prestados:"),
                    QStringLiteral("Endereço:"), QStringLiteral("Número:"), QStringLiteral("Bairro:"),
                    QStringLiteral("Cidade:"), QStringLiteral("Estado:"), QStringLiteral("CEP:")},
                   360, 90);
    // A revisão dos documentos emitidos deste projeto, depois dos dados da obra: é o que
    // muda quando a mesma obra é emitida de novo.
    // Sem limite de tamanho nos campos (o Qt cortaria uma colagem calado): quem passa do limite
    // é recusado no Confirma, com a regra.
    const int linha = grade->rowCount();
    revisao_ = new QLineEdit(this);
    revisao_->setObjectName(QStringLiteral("Erevisao"));
    revisao_->setMaximumWidth(60);
    descricao_ = new QLineEdit(this);
    descricao_->setObjectName(QStringLiteral("EdescricaoRevisao"));
    FiltrarTexto1252(descricao_);
    grade->addWidget(new QLabel(QStringLiteral("Revisão dos documentos:"), this), linha, 0);
    grade->addWidget(revisao_, linha, 1, Qt::AlignLeft);
    grade->addWidget(new QLabel(QStringLiteral("Descrição da revisão:"), this), linha + 1, 0);
    grade->addWidget(descricao_, linha + 1, 1);
    DisporComBotoes(grade);

    connect(this, &DialogoEntrada::valoresAlterados, this, [this] {
        // Antes da primeira geometria não há projeto a salvar.
        if (ctx_.projetoIniciado == 1) emit salvarHabilitado();
    });
}

void TFobra::CarregarCampos(const TProjeto& p) {
    campos_.Carregar(p.obra);
    MostrarTexto(revisao_, p.revisao);
    MostrarTexto(descricao_, p.descricaoRevisao);
}

bool TFobra::Validar() {
    if (!ValidarTamanhos(campos_)) return false;
    TProjeto p;
    p.revisao = revisao_->text().trimmed().toStdString();
    p.descricaoRevisao = TextoDe(descricao_);
    const TValidacao v = ValidarRevisao(p);
    if (v.ok) return true;
    return Recusar(QString::fromStdString(v.mensagem),
                   v.campo == TCampoEntrada::descricaoRevisao ? descricao_ : revisao_);
}

void TFobra::GravarCampos(TProjeto& p) {
    campos_.Gravar(p.obra);
    p.revisao = revisao_->text().trimmed().toStdString();
    p.descricaoRevisao = TextoDe(descricao_);
}

} // namespace tervo
