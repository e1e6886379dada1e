/*
 * Edits the cross-section dimensions, the constant or variable section choice and the length of
 * the piece, with a live sketch beside the fields. Every change to a dimension text goes through
 * ProjetoDosCampos, which builds a temporary project, and the result is validated and drawn
 * without touching the real one. On confirmation Validar applies the same rules and leaves the
 * accepted numbers in secaoValidada_, blM_, hlM_ and lM_; GravarCampos depends on them, so it must
 * run after Validar. Alterou then decides whether the mesh has to be redone and must follow
 * GravarCampos, which sets remalhar_.
 */
#include "telas/TFgeometria.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "calculo/Numero.h"
#include "calculo/Validacao.h"
#include "desenho/EsbocoSecao.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/Campos.h"
#include "telas/Filtros.h"
#include "telas/VistaEsboco.h"

namespace tervo {

namespace {

// Trims the text, so spaces around a number neither reach the parser nor count as a difference in
// the stored project.
std::string Texto(const QLineEdit* e) {
    return e->text().trimmed().toStdString();
}

// Só chamado depois de validado: o texto é número.
double Valor(const QLineEdit* e) {
    // Dereferences the parser's result directly, so a text that is not a number must have been
    // refused before this point.
    return *LerCampo(Texto(e));
}

// Builds one label and edit pair in a row of the group. The label comes back through the reference
// to a pointer, so that the caller's member can later be renamed or disabled by AjustarSecao.
QLineEdit* Campo(QWidget* grupo, int y, const QString& rotulo, const char* nomeCampo, const char* nomeRotulo,
                 QLabel*& saidaRotulo) {
    saidaRotulo = new QLabel(rotulo, grupo);
    saidaRotulo->setObjectName(QLatin1String(nomeRotulo));
    // O rótulo mais longo ("Espessura da parede (cm)") termina perto de x = 262: os campos
    // começam com folga depois dele.
    saidaRotulo->setGeometry(12, y + 2, 258, 17);
    auto* e = new QLineEdit(grupo);
    e->setObjectName(QLatin1String(nomeCampo));
    // The label ends at x = 12 + 258 = 270, which leaves 6 pixels before the field. Rows 27 pixels
    // apart with fields 21 high leave the same 6 pixels between them.
    e->setGeometry(276, y, 56, 21);
    return e;
}

QRadioButton* Radio(QWidget* grupo, const char* nome, const QString& texto, int x, int y, int w) {
    auto* r = new QRadioButton(texto, grupo);
    r->setObjectName(QLatin1String(nome));
    r->setGeometry(x, y, w, 20);
    return r;
}

// The same two fields, Emh and Eep, serve both kinds of section and feed p.m and p.h in either
// case. Just their labels change, and AjustarSecao picks between these pairs.
const QString rotuloMisulaConstante = QStringLiteral("m   =                Mísula (cm)");
const QString rotuloEspessuraConstante = QStringLiteral("h   =                Espessura (cm)");
const QString rotuloMisulaVariavel = QStringLiteral("mh =                Mísula horizontal (cm)");
const QString rotuloEspessuraVariavel = QStringLiteral("hp =                Espessura da parede (cm)");

} // namespace

TFgeometria::TFgeometria(TContexto& ctx, QWidget* pai)
    : DialogoEntrada(ctx.projeto, ctx.interacao, pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fgeometria"));
    setWindowTitle(QStringLiteral("Geometria"));
    // A faixa da direita (x de 616 em diante) é a do esboço com as cotas.
    setFixedSize(984, 387);

    auto* gDim = new QGroupBox(QStringLiteral("Dimensões da seção transversal"), this);
    gDim->setGeometry(8, 8, 344, 190);
    Ebl = Campo(gDim, 24, QStringLiteral("bl =                 Largura livre (m)"), "Ebl", "Lbl", Lbl);
    Ehl = Campo(gDim, 51, QStringLiteral("hl =                 Altura livre (m)"), "Ehl", "Lhl", Lhl);
    Emh = Campo(gDim, 78, rotuloMisulaConstante, "Emh", "Lmh", Lmh);
    Eep = Campo(gDim, 105, rotuloEspessuraConstante, "Eep", "Lep", Lep);
    Emv = Campo(gDim, 132, QStringLiteral("mv =                Mísula vertical (cm)"), "Emv", "Lmv", Lmv);
    Eeb = Campo(gDim, 159, QStringLiteral("hb =                Espessura da base (cm)"), "Eeb", "Leb", Leb);
    FiltrarTeclaDecimal(Ebl);
    FiltrarTeclaDecimal(Ehl);
    FiltrarTeclaInteira(Emh);
    FiltrarTeclaInteira(Eep);
    FiltrarTeclaInteira(Emv);
    FiltrarTeclaInteira(Eeb);

    auto* gSecao = new QGroupBox(QStringLiteral("Seção constante"), this);
    gSecao->setGeometry(8, 204, 344, 52);
    secaoConstante_ = Radio(gSecao, "Radio1", QStringLiteral("Sim"), 40, 22, 80);
    secaoVariavel_ = Radio(gSecao, "Radio2", QStringLiteral("Não"), 180, 22, 80);

    auto* gComp = new QGroupBox(QStringLiteral("Comprimento longitudinal"), this);
    gComp->setGeometry(8, 262, 344, 80);
    comprimento100_ = Radio(gComp, "Radio3", QStringLiteral("l = 1,00 m"), 12, 22, 100);
    comprimento150_ = Radio(gComp, "Radio4", QStringLiteral("l = 1,50 m"), 12, 48, 100);
    comprimentoUsuario_ = Radio(gComp, "Radio5", QStringLiteral("Definido pelo usuário"), 130, 22, 200);
    Llargcan =
        Criar<QLabel>(gComp, "Llargcan", QRect(150, 50, 110, 17), QStringLiteral("l =                m"));
    // O comprimento não tem filtro de teclas.
    Elargcan = Criar<QLineEdit>(gComp, "Elargcan", QRect(176, 48, 64, 21));

    Image1 = CriarGrupoFigura(this, QStringLiteral("Figura da seção transversal"), QRect(360, 8, 248, 334));

    // Ao lado da figura, o esboço da seção digitada, com as cotas e os textos dos campos.
    auto* gEsboco = new QGroupBox(QStringLiteral("Esboço com as medidas digitadas"), this);
    gEsboco->setGeometry(616, 8, 360, 334);
    Esboco = Criar<TVistaEsboco>(gEsboco, "Esboco", QRect(8, 20, 344, 268));
    Lesboco = Criar<QLabel>(gEsboco, "Lesboco", QRect(8, 290, 344, 38));
    Lesboco->setWordWrap(true);
    Lesboco->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* confirma = CriarBotaoConfirma(this);
    confirma->setGeometry(200, 352, 100, 27);
    auto* cancela = CriarBotaoCancela(this);
    cancela->setGeometry(316, 352, 100, 27);

    connect(secaoConstante_, &QRadioButton::clicked, this, &TFgeometria::EscolherSecaoConstante);
    connect(secaoVariavel_, &QRadioButton::clicked, this, &TFgeometria::EscolherSecaoVariavel);
    // The clicked signal comes from the user, not from setChecked, so loading a project does not
    // pass through EscolherComprimento and does not steal the focus.
    for (QRadioButton* r : {comprimento100_, comprimento150_, comprimentoUsuario_})
        connect(r, &QRadioButton::clicked, this, &TFgeometria::EscolherComprimento);
    // Cada tecla refaz só o esboço (algumas dezenas de primitivas); o projeto espera o Confirma.
    for (QLineEdit* e : {Ebl, Ehl, Emh, Eep, Emv, Eeb})
        connect(e, &QLineEdit::textChanged, this, &TFgeometria::AtualizarEsboco);

    // Must stay last: setting the texts fires textChanged, which draws into Esboco and Lesboco,
    // and the radio buttons are read as well. Those widgets have to exist by then. Called from a
    // constructor, the virtual method resolves to this class's own version.
    CarregarCampos(ctx.projeto);
}

// Both switches have to allow it, the one in the shared context and the one of this dialog.
bool TFgeometria::PodeFocar() const {
    return ctx_.focoPermitido == 1 && focoPermitido;
}

void TFgeometria::CarregarFigura() {
    const QString caminho = CaminhoFigura(ctx_, secaoConstante_->isChecked() ? QStringLiteral("scon.bmp")
                                                                             : QStringLiteral("svar.bmp"));
    // The pixmap stays null both when no path is found and when the file cannot be read, so a
    // single test covers the two cases and clears the old figure.
    QPixmap figura;
    if (!caminho.isEmpty()) figura = QPixmap::fromImage(LerImagem(caminho));
    if (figura.isNull())
        Image1->clear();
    else
        Image1->setPixmap(figura.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Brings everything that depends on the section kind into line: enabled fields, labels, figure and
// sketch. It reads the radio buttons, so they must be set before the call.
void TFgeometria::AjustarSecao() {
    const bool variavel = secaoVariavel_->isChecked();
    // The vertical haunch and the base thickness apply to a variable section only. Their texts are
    // kept while disabled, so switching back to variable brings the typed values up again.
    for (QWidget* w : {static_cast<QWidget*>(Emv), static_cast<QWidget*>(Eeb), static_cast<QWidget*>(Lmv),
                       static_cast<QWidget*>(Leb)})
        w->setEnabled(variavel);
    Lmh->setText(variavel ? rotuloMisulaVariavel : rotuloMisulaConstante);
    Lep->setText(variavel ? rotuloEspessuraVariavel : rotuloEspessuraConstante);
    CarregarFigura();
    AtualizarEsboco();
}

void TFgeometria::AtualizarEsboco() {
    // Works on a copy, so a half-typed number never reaches the project.
    TProjeto p = ProjetoDosCampos();
    // O comprimento da peça não aparece no corte: um l ainda por digitar não apaga o esboço.
    p.comprimentoOpcao = TComprimento::m100;
    TValidacao v = ValidarGeometria(p);
    // The second check runs only if the first passed, so v holds the first failure and its field.
    // Validar uses the same order, which keeps the two messages equal.
    if (v.ok) v = ValidarCobrimento(p, TCampoEntrada::h);
    const TCores& cores = ctx_.cfg.cores;
    TGeometriaCm secao;
    // CalcularGeometriaCm fills secao and is reached only with validated texts, because && stops
    // at a failed validation.
    if (v.ok && CalcularGeometriaCm(p, secao)) {
        Esboco->Mostrar(DesenharEsbocoSecao(secao, CotasEsboco(p), cores, Esboco->width(), Esboco->height()),
                        cores[corFundo]);
        Lesboco->clear();
        return;
    }
    // Nada do que foi digitado muda: o esboço anterior fica esmaecido e a frase diz o que falta,
    // com a mensagem que o Confirma daria.
    Esboco->Esmaecer(cores[corFundo]);
    const QLineEdit* campo = CampoDe(v.campo);
    // Separates a field still being typed from a refused number. An empty Ehl reported by the
    // validation gives "Geometria incompleta", while a height that reads as a number but breaks a
    // rule gives "Geometria inválida".
    const bool semNumero = campo && !LerCampo(Texto(campo));
    Lesboco->setText(
        (semNumero ? QStringLiteral("Geometria incompleta: ") : QStringLiteral("Geometria inválida: ")) +
        Q(v.mensagem).trimmed());
}

// The length field is open just for the user-defined option. The focar parameter tells a user's
// click, which may move the cursor there, from loading, which must not.
void TFgeometria::AjustarComprimento(bool focar) {
    const bool usuario = comprimentoUsuario_->isChecked();
    Elargcan->setEnabled(usuario);
    Llargcan->setEnabled(usuario);
    if (usuario && focar && PodeFocar()) Elargcan->setFocus(Qt::OtherFocusReason);
}

void TFgeometria::EscolherSecaoConstante() {
    AjustarSecao();
}
void TFgeometria::EscolherSecaoVariavel() {
    AjustarSecao();
}
void TFgeometria::EscolherComprimento() {
    AjustarComprimento(true);
}

// Loads the texts first and the options afterwards. As setChecked does not emit clicked, the two
// Ajustar calls at the end do what the click handlers would have done.
void TFgeometria::CarregarCampos(const TProjeto& p) {
    Ebl->setText(Q(p.bl));
    Ehl->setText(Q(p.hl));
    Emh->setText(Q(p.m));
    Eep->setText(Q(p.h));
    Emv->setText(Q(p.mv));
    Eeb->setText(Q(p.hb));
    Elargcan->setText(Q(p.l));
    (p.secaoConstante ? secaoConstante_ : secaoVariavel_)->setChecked(true);
    switch (p.comprimentoOpcao) {
    case TComprimento::m100:
        comprimento100_->setChecked(true);
        break;
    case TComprimento::m150:
        comprimento150_->setChecked(true);
        break;
    case TComprimento::usuario:
        comprimentoUsuario_->setChecked(true);
        break;
    }
    AjustarSecao();
    // With false the focus stays where it is while the fields are being filled.
    AjustarComprimento(false);
}

TProjeto TFgeometria::ProjetoDosCampos() const {
    // Starts from projeto_ so that data this dialog does not show, such as those ValidarCobrimento
    // needs, come along with the typed ones.
    TProjeto p = projeto_;
    p.secaoConstante = secaoConstante_->isChecked();
    p.comprimentoOpcao = comprimento100_->isChecked()   ? TComprimento::m100
                         : comprimento150_->isChecked() ? TComprimento::m150
                                                        : TComprimento::usuario;
    p.bl = Texto(Ebl);
    p.hl = Texto(Ehl);
    p.m = Texto(Emh);
    p.h = Texto(Eep);
    p.mv = Texto(Emv);
    p.hb = Texto(Eeb);
    p.l = Texto(Elargcan);
    return p;
}

// Translates the field named by a validation into its widget, for the focus and for the message.
// Ebl is the fallback for bl and for values not listed, so the result is never null.
QLineEdit* TFgeometria::CampoDe(TCampoEntrada campo) const {
    return campo == TCampoEntrada::hl   ? Ehl
           : campo == TCampoEntrada::m  ? Emh
           : campo == TCampoEntrada::h  ? Eep
           : campo == TCampoEntrada::mv ? Emv
           : campo == TCampoEntrada::hb ? Eeb
           : campo == TCampoEntrada::l  ? Elargcan
                                        : Ebl;
}

bool TFgeometria::Validar() {
    // As regras são as do núcleo, sobre os textos que o diálogo mostra agora.
    TProjeto p = ProjetoDosCampos();
    TValidacao v = ValidarGeometria(p);
    // O cobrimento dos critérios precisa caber na espessura nova.
    if (v.ok) v = ValidarCobrimento(p, TCampoEntrada::h);
    // Returns before the stored numbers are touched, so they still belong to the last approved
    // validation.
    if (!v.ok) return Recusar(Q(v.mensagem), CampoDe(v.campo));
    // Os centímetros com duas casas que as regras conferiram são os que o modelo recebe.
    CalcularGeometriaCm(p, secaoValidada_);
    blM_ = *LerCampo(p.bl);
    hlM_ = *LerCampo(p.hl);
    // Read only for the user-defined length. With the fixed options the text of l may be empty or
    // not a number, and dereferencing it would be invalid.
    if (p.comprimentoOpcao == TComprimento::usuario) lM_ = *LerCampo(p.l);
    return true;
}

// Writes normalised texts: a width typed as "2,5" is stored as "2,50", with metres at two decimals
// and centimetres at none. The exact section goes separately into p.secao, so rounding the texts
// does not change the geometry the model receives.
void TFgeometria::GravarCampos(TProjeto& p) {
    const bool constante = secaoConstante_->isChecked();
    p.secaoConstante = constante;
    p.comprimentoOpcao = comprimento100_->isChecked()   ? TComprimento::m100
                         : comprimento150_->isChecked() ? TComprimento::m150
                                                        : TComprimento::usuario;
    p.secao = secaoValidada_;
    p.bl = FormatarNumero(blM_, 2);
    p.hl = FormatarNumero(hlM_, 2);
    p.m = FormatarNumero(Valor(Emh), 0);
    p.h = FormatarNumero(Valor(Eep), 0);
    // Numa seção constante mv, hb e (sem comprimento do usuário) l ficam como estavam ao abrir.
    if (!constante) {
        p.mv = FormatarNumero(Valor(Emv), 0);
        p.hb = FormatarNumero(Valor(Eeb), 0);
    }
    if (p.comprimentoOpcao == TComprimento::usuario) p.l = FormatarNumero(lM_, 2);

    // A primeira geometria confirmada sempre gera a malha.
    remalhar_ = ctx_.projetoIniciado == 0;
    ctx_.projetoIniciado = 1;
}

bool TFgeometria::Alterou(const TProjeto& antes, const TProjeto& depois) const {
    if (remalhar_) return true;
    // Os textos normalizados podem ficar iguais com centímetros diferentes ("2,0015" e
    // "2,00" mostram "2,00"): a malha segue a seção guardada.
    if (!(antes.secao == depois.secao)) return true;
    if (antes.secaoConstante != depois.secaoConstante || antes.comprimentoOpcao != depois.comprimentoOpcao)
        return true;
    if (antes.bl != depois.bl || antes.hl != depois.hl || antes.m != depois.m || antes.h != depois.h)
        return true;
    // Values that the chosen options leave out do not count. With a constant section mv and hb are
    // skipped, and l matters only when the user defines the length.
    if (!depois.secaoConstante && (antes.mv != depois.mv || antes.hb != depois.hb)) return true;
    if (depois.comprimentoOpcao == TComprimento::usuario && antes.l != depois.l) return true;
    return false;
}

} // namespace tervo
