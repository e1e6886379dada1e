#include "telas/TFprincipal.h"
#include "pintura/Renderizador.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <cmath>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "arquivos/Gravacao.h"
#include "arquivos/Instalacao.h"
#include "calculo/Calculo.h"
#include "calculo/Sessao.h"
#include "desenho/Desenho.h"
#include "relatorio/LeituraArquivo.h"
#include "telas/ArquivosRecentes.h"
#include "telas/Dicas.h"
#include "telas/Exportar.h"
#include "telas/ExportarDxf.h"
#include "telas/ExportarImagem.h"
#include "telas/Imagem.h"
#include "telas/Logotipo.h"
#include "telas/Mnemonicos.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFMemoria.h"
#include "telas/TFRelatorio.h"
#include "telas/TFajuda.h"
#include "telas/TFarmadura.h"
#include "telas/TFcadastro.h"
#include "telas/TFcalcular.h"
#include "telas/TFcliente.h"
#include "telas/TFcomeco.h"
#include "telas/TFcores.h"
#include "telas/TFcriterio.h"
#include "telas/TFcusto.h"
#include "telas/TFfabricante.h"
#include "telas/TFgeometria.h"
#include "telas/TFinstalacao.h"
#include "telas/TFnorma.h"
#include "telas/TFobra.h"
#include "telas/TFprogramador.h"
#include "telas/TFprojetista.h"
#include "telas/TFresultados.h"
#include "telas/TFsobre.h"
#include "telas/TFsobrecarga.h"

namespace tervo {

const char* const versao = "2.4";
const char* const tituloPrincipal = "Programa para cálculo de esforços e dimensionamento de canais";

namespace {

const QString filtroTvo = QStringLiteral("Arquivos tipo:         *.tvo (*.tvo)");
const QString nomePadrao = QStringLiteral("DimTervo1");
const QString textoFalha = QStringLiteral("Falha no processamento");

// Indexed by the loading step, with an empty entry at 0. The numbers follow the cases of
// CriarJanela, for instance 3 for the geometry in both, so a new window must take the same
// position in the two places.
const char* const mensagensCarga[TFprincipal::nJanelas + 1] = {
    "",
    "Carregando ... PRINCIPAL...",
    "Carregando ... PROGRAMADOR...",
    "Carregando ... GEOMETRIA...",
    "Carregando ... INFO...",
    "Carregando ... CRITERIOS...",
    "Carregando ... CORES...",
    "Carregando ... CADASTRO...",
    "Carregando ... OBRA...",
    "Carregando ... CLIENTE...",
    "Carregando ... CÁLCULOS...",
    "Carregando ... ARMADURAS...",
    "Carregando ... FABRICANTE...",
    "Carregando ... INICIALIZAÇÃO...",
    "Carregando ... RELATÓRIOS...",
    "Carregando ... INSTALAÇÃO...",
    "Carregando ... NEWTERRAIN...",
    "Carregando ... RESULTADOS...",
    "Carregando ... CUSTOS...",
    "Carregando ... SOBRECARGA...",
    "Carregando ... PROJETISTA...",
};

// Ícone desenhado: um símbolo curto num quadrado colorido, para os comandos sem ícone
// padrão adequado.
QIcon IconeDesenhado(const QString& simbolo, const QColor& cor) {
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(cor.darker(140));
    pintor.setBrush(cor.lighter(170));
    pintor.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont f = pintor.font();
    f.setBold(true);
    // Three characters do not fit the square at the normal size: "fck" is drawn at 8 pixels, "As"
    // at 11.
    f.setPixelSize(simbolo.size() > 2 ? 8 : 11);
    pintor.setFont(f);
    pintor.setPen(cor.darker(200));
    pintor.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, simbolo);
    return QIcon(p);
}

// One row describes a command in both its forms. The key in comandos_ is the button name, or the
// menu item name when the button name is empty, so those names must not repeat.
struct TDefinicaoComando {
    const char* botao; // "" para Salvar como..., que só tem item de menu
    const char* item;
    const char* texto; // dica do botão
    const char* textoMenu;
    int menu;     // 0..6
    int grupo;    // separadores da barra de ferramentas
    bool inicial; // habilitado na partida
};

// A tabela de comandos, na ordem dos menus e da barra.
const TDefinicaoComando definicoes[] = {
    {"Tnov", "Novo1", "Novo", "Novo", 0, 0, true},
    {"Tabr", "Abrir1", "Abrir", "Abrir", 0, 0, true},
    {"Tsav", "Tsav1", "Salvar", "Salvar", 0, 0, false},
    {"", "TSavc1", "Salvar como...", "Salvar como...", 0, 0, false},
    {"", "Tdxf1", "Exportar DXF...", "Exportar DXF...", 0, 0, false},
    {"", "Tpdf1", "Exportar prancha em PDF...", "Exportar prancha em PDF...", 0, 0, false},
    // A letra de atalho vem marcada: o I é o de Sair (S, a e o r de "Arquivos recentes" já
    // são de outros itens).
    {"", "Tifc1", "Exportar IFC...", "Exportar I&FC...", 0, 0, false},
    {"", "Tpla1", "Exportar planilha...", "Exportar planilha...", 0, 0, false},
    {"Tsai", "Sair1", "Sair", "Sair", 0, 0, true},
    {"Tcalculadora", "Calculadora1", "Calculadora", "Calculadora", 1, 1, true},
    {"Tcores", "Cores1", "Cores", "Cores", 1, 1, true},
    {"Tfab", "Fabricante1", "Fabricante", "Fabricante", 2, 2, true},
    {"Tproj", "Projetista1", "Projetista", "Projetista", 2, 2, true},
    {"Tobr", "Obra1", "Obra", "Obra", 2, 2, true},
    {"Tcli", "Cliente1", "Cliente", "Cliente", 2, 2, true},
    {"Tcad", "elas1", "Telas", "Telas", 2, 2, true},
    {"Tgeo", "Tgeo1", "Geometria", "Geometria", 3, 3, true},
    {"Tins", "Tins1", "Solo", "Solo", 3, 3, false},
    {"Tcar", "Tcar1", "Sobrecarga", "Sobrecarga", 3, 3, false},
    {"Tarm", "Tarm1", "Içamento", "Içamento", 3, 3, false},
    {"Tcri", "Tcri1", "Critério de Projeto", "Criterio de Projeto", 3, 3, false},
    {"Tcal", "Tcal1", "Calcular", "Calcular", 3, 4, false},
    {"Tdes", "Tdes1", "Deslocamentos", "Deslocamentos", 4, 5, false},
    {"Tnor", "Tnor1", "Força Normal", "Força Normal", 4, 5, false},
    {"Tcor", "Tcor1", "Força Cortante", "Força Cortante", 4, 5, false},
    {"Tmom", "Tmom1", "Momento Fletor", "Momento Fletor", 4, 5, false},
    {"Tres", "Tres1", "Resumo do dimensionamento", "Resumo do Dimensionamento", 5, 6, false},
    {"Tcus", "Tcus1", "Custo da(s) peça(s)", "Custo da(s) Peça(s)", 5, 6, false},
    {"Trel", "Trel1", "Relatório de resultados", "Relatório de Resultados", 5, 6, false},
    {"Tmem", "Tmem1", "Memória de cálculo", "Memória de Cálculo", 5, 6, false},
    {"", "Tnbr1", "Verificação NBR 6118:2014", "Verificação NBR 6118:2014", 5, 6, false},
    {"Tsob", "Autores1", "Autores e Responsáveis", "Autores e Responsáveis", 6, 7, true},
};

// The position here is the menu field of TDefinicaoComando.
const char* const nomesMenus[] = {"Arquivos", "Opçôes",     "Dados", "Parâmetros",
                                  "Gráficos", "Resultados", "Sobre"};

const char* const entradas[] = {"Tins", "Tcar", "Tarm", "Tcri"};
const char* const diagramas[] = {"Tdes", "Tnor", "Tcor", "Tmom"};
const char* const resultados[] = {"Tres",  "Tcus",  "Trel",  "Tmem", "Tdxf1",
                                  "Tpdf1", "Tifc1", "Tpla1", "Tnbr1"};

// Looks first for a standard icon of the style and then for a drawn symbol. A name found in
// neither gives a null icon, which ComAparenciaDesabilitada passes through unchanged.
QIcon IconeDoComando(const QString& nome, const QStyle* estilo) {
    if (nome == "Tnov") return estilo->standardIcon(QStyle::SP_FileIcon);
    if (nome == "Tabr") return estilo->standardIcon(QStyle::SP_DialogOpenButton);
    if (nome == "Tsav") return estilo->standardIcon(QStyle::SP_DialogSaveButton);
    if (nome == "Tsai") return estilo->standardIcon(QStyle::SP_DialogCloseButton);
    if (nome == "Tsob") return estilo->standardIcon(QStyle::SP_MessageBoxInformation);
    if (nome == "Tcal") return estilo->standardIcon(QStyle::SP_MediaPlay);
    struct Simbolo {
        const char* nome;
        const char* simbolo;
        QColor cor;
    };
    const Simbolo simbolos[] = {
        {"Tcalculadora", "+−", QColor(90, 90, 90)}, {"Tcores", "◐", QColor(200, 60, 160)},
        {"Tfab", "Fab", QColor(60, 120, 60)},       {"Tproj", "Prj", QColor(60, 120, 60)},
        {"Tobr", "Obr", QColor(60, 120, 60)},       {"Tcli", "Cli", QColor(60, 120, 60)},
        {"Tcad", "#", QColor(60, 120, 60)},         {"Tgeo", "U", QColor(200, 40, 40)},
        {"Tins", "S", QColor(128, 128, 0)},         {"Tcar", "q", QColor(200, 120, 0)},
        {"Tarm", "↑", QColor(160, 0, 160)},         {"Tcri", "fck", QColor(0, 0, 128)},
        {"Tdes", "δ", QColor(0, 128, 128)},         {"Tnor", "N", QColor(0, 128, 128)},
        {"Tcor", "V", QColor(0, 128, 128)},         {"Tmom", "M", QColor(0, 128, 128)},
        {"Tres", "As", QColor(0, 0, 200)},          {"Tcus", "$", QColor(0, 0, 200)},
        {"Trel", "Rel", QColor(0, 0, 200)},         {"Tmem", "Mem", QColor(0, 0, 200)},
    };
    for (const Simbolo& s : simbolos)
        if (nome == QLatin1String(s.nome)) return IconeDesenhado(QString::fromUtf8(s.simbolo), s.cor);
    return {};
}

// Um botão desabilitado precisa parecer desabilitado: a imagem que o estilo gera para esse
// estado, esmaecida. Sem isso os ícones cinzentos (Calcular) e os escuros (Critério)
// pareciam quase habilitados.
QIcon ComAparenciaDesabilitada(const QIcon& icone, const QStyle* estilo) {
    if (icone.isNull()) return icone;
    QIcon resultado;
    // Both states are stored at each size, so Qt finds a ready disabled image and does not
    // generate its own from the normal one.
    for (const int lado : {16, 24, 32}) {
        const QPixmap normal = icone.pixmap(QSize(lado, lado));
        QStyleOption opcao;
        const QPixmap cinza = estilo->generatedIconPixmap(QIcon::Disabled, normal, &opcao);
        QPixmap esmaecido(cinza.size());
        // The pixmap size is in device pixels, so the ratio has to be copied as well. At ratio 2 a
        // 16-point icon has 32 pixels; on a canvas left at ratio 1 the image would be drawn in 16
        // of them, filling one quarter.
        esmaecido.setDevicePixelRatio(cinza.devicePixelRatio());
        esmaecido.fill(Qt::transparent);
        QPainter pintor(&esmaecido);
        pintor.setOpacity(0.35);
        pintor.drawPixmap(0, 0, cinza);
        // The painter must release the pixmap before it is copied into the icon.
        pintor.end();
        resultado.addPixmap(normal, QIcon::Normal);
        resultado.addPixmap(esmaecido, QIcon::Disabled);
    }
    return resultado;
}

// Enquanto o programa trabalha (Abrir, Calcular): cursor de espera e uma mensagem na
// barra de estado, desfeitos na saída por qualquer caminho.
class TEspera {
  public:
    TEspera(QStatusBar* barra, const QString& mensagem) : barra_(barra) {
        // Qt keeps override cursors on a stack, so each push here needs exactly one restore, which
        // the destructor makes.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        barra_->showMessage(mensagem);
        // The work that follows holds the event loop, so the message is painted at once instead of
        // waiting for the next paint event.
        barra_->repaint();
    }
    ~TEspera() {
        QGuiApplication::restoreOverrideCursor();
        barra_->clearMessage();
    }
    // A copy would restore the cursor a second time when destroyed, taking one that belongs to
    // someone else off the stack.
    TEspera(const TEspera&) = delete;
    TEspera& operator=(const TEspera&) = delete;

  private:
    QStatusBar* barra_;
};

// Uma confirmação que mudou os dados: o estado de antes e o de depois. O primeiro redo()
// vem do push, com a mudança já feita pelo diálogo.
class TMudancaProjeto : public QUndoCommand {
  public:
    TMudancaProjeto(TFprincipal* janela, const QString& nome, TEstadoProjeto antes, TEstadoProjeto depois,
                    TEfeitoMudanca efeito)
        : QUndoCommand(nome), janela_(janela), antes_(std::move(antes)), depois_(std::move(depois)),
          efeito_(efeito) {}
    void undo() override { janela_->AplicarEstado(antes_, efeito_); }
    void redo() override {
        if (primeira_) {
            primeira_ = false;
            return;
        }
        janela_->AplicarEstado(depois_, efeito_);
    }

  private:
    TFprincipal* janela_;
    TEstadoProjeto antes_, depois_;
    TEfeitoMudanca efeito_;
    bool primeira_ = true;
};

// Halves round away from zero: 601 gives 301. Callers give the other side the remainder, 300,
// instead of halving again, so no pixel is lost or covered twice.
int Metade(int v) {
    return static_cast<int>(std::lround(v / 2.0));
}
// Rounds to the nearest pixel: 1022 / 4 = 255.5 gives 256. The middle panel takes what two
// quarters leave.
int Quarto(int v) {
    return static_cast<int>(std::lround(v / 4.0));
}

} // namespace

TFprincipal::TFprincipal(TContexto& ctx, QWidget* pai) : QMainWindow(pai), ctx_(ctx) {
    setObjectName(QStringLiteral("Fprincipal"));
    DefinirLegenda({});
    // FormCreate: sinalizadores da janela.
    ctx_.avisoMostrado = 0;
    ctx_.projetoIniciado = 0;
    ctx_.calculoExecutado = 0;
    ctx_.focoPermitido = 1;

    CriarComandos();
    CriarPaineis();
    IgnorarAltSemAlvo(this);
    // A linha da verificação complementar fica à direita da barra de estado, fora do
    // alcance das dicas dos comandos.
    statusNorma_ = new QLabel(this);
    statusNorma_->setObjectName(QStringLiteral("LstatusNorma"));
    statusBar()->addPermanentWidget(statusNorma_);
    AplicarCores();
    resize(1024, 700);
}

TFprincipal::~TFprincipal() {
    // The context can outlive this window and must not keep a pointer to a progress window
    // destroyed with it. A pointer that someone else put there is left alone.
    if (ctx_.progresso == calcular_) ctx_.progresso = nullptr;
}

const char* TFprincipal::MensagemCarga(int passo) {
    // A step outside 1..nJanelas gives an empty text instead of reading beyond the table.
    return passo >= 1 && passo <= nJanelas ? mensagensCarga[passo] : "";
}

void TFprincipal::CriarComandos() {
    auto* barra = addToolBar(QStringLiteral("ToolBar1"));
    barra->setObjectName(QStringLiteral("ToolBar1"));
    barra->setMovable(false);
    barra->setIconSize(QSize(24, 24));
    QMenu* menus[7];
    for (int k = 0; k < 7; ++k) {
        menus[k] = menuBar()->addMenu(QString::fromUtf8(nomesMenus[k]));
        menus[k]->setObjectName(QStringLiteral("Menu%1").arg(k + 1));
    }

    // Editar, logo depois de Arquivos: desfazer e refazer as mudanças confirmadas.
    desfazer_ = new QUndoStack(this);
    auto* editar = new QMenu(QStringLiteral("Editar"), menuBar());
    editar->setObjectName(QStringLiteral("MenuEditar"));
    menuBar()->insertMenu(menus[1]->menuAction(), editar);
    QAction* desfazer = desfazer_->createUndoAction(this, QStringLiteral("Desfazer"));
    desfazer->setObjectName(QStringLiteral("Desfazer1"));
    desfazer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* refazer = desfazer_->createRedoAction(this, QStringLiteral("Refazer"));
    refazer->setObjectName(QStringLiteral("Refazer1"));
    refazer->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editar->addAction(desfazer);
    editar->addAction(refazer);

    int grupoAnterior = 0;
    for (const TDefinicaoComando& d : definicoes) {
        const QString nomeBotao = QString::fromLatin1(d.botao);
        const QString chave = nomeBotao.isEmpty() ? QString::fromLatin1(d.item) : nomeBotao;
        TComando c;
        c.item = menus[d.menu]->addAction(QString::fromUtf8(d.textoMenu));
        c.item->setObjectName(QString::fromLatin1(d.item));
        c.item->setStatusTip(QString::fromUtf8(d.texto));
        if (!nomeBotao.isEmpty()) {
            if (d.grupo != grupoAnterior) barra->addSeparator();
            grupoAnterior = d.grupo;
            c.botao = new QToolButton(barra);
            c.botao->setObjectName(nomeBotao);
            c.botao->setToolTip(QString::fromUtf8(d.texto));
            c.botao->setIcon(ComAparenciaDesabilitada(IconeDoComando(nomeBotao, style()), style()));
            c.item->setIcon(c.botao->icon());
            barra->addWidget(c.botao);
        }
        comandos_[chave] = c;
        Habilitar(chave, d.inicial);
    }
    // Botão invisível da janela do programador: fora do leiaute da barra e oculto (uma
    // ação invisível também ficaria desabilitada).
    auto* oculto = new QToolButton(barra);
    oculto->setObjectName(QStringLiteral("ToolButton27"));
    oculto->hide();
    connect(oculto, &QToolButton::clicked, this, [this] {
        if (programador_) AbrirDialogo(programador_);
    });

    // Os quatro diagramas: um grupo exclusivo de botões de pressionar.
    grupoDiagramas_ = new QButtonGroup(this);
    grupoDiagramas_->setExclusive(true);
    for (const char* n : diagramas) {
        QToolButton* b = Comando(QLatin1String(n)).botao;
        b->setCheckable(true);
        grupoDiagramas_->addButton(b);
    }

    // Cada comando: o botão e o item de menu rodam a mesma ação; o item roda mesmo com o
    // botão desabilitado.
    auto ligar = [this](const QString& nome, auto acao) {
        TComando& c = Comando(nome);
        if (c.botao) connect(c.botao, &QToolButton::clicked, this, acao);
        connect(c.item, &QAction::triggered, this, acao);
    };
    ligar("Tnov", [this] { TnovClick(); });
    ligar("Tabr", [this] { TabrClick(); });
    ligar("Tsav", [this] { TsavClick(); });
    ligar("TSavc1", [this] { TSavc1Click(); });
    ligar("Tdxf1", [this] { ExportarDxf(this, ctx_, PastaArquivos(), nomeArquivo_); });
    ligar("Tpdf1", [this] { ExportarPranchaPdf(this, ctx_, PastaArquivos(), nomeArquivo_); });
    ligar("Tifc1", [this] { ExportarIfc(this, ctx_, PastaArquivos(), nomeArquivo_); });
    ligar("Tpla1", [this] { ExportarPlanilha(this, ctx_, PastaArquivos(), nomeArquivo_); });
    ligar("Tsai", [this] { TsaiClick(); });
    ligar("Tcalculadora", [this] { TcalculadoraClick(); });
    ligar("Tcores", [this] { AbrirDialogo(cores_); });
    ligar("Tfab", [this] { AbrirDialogo(fabricante_); });
    ligar("Tproj", [this] { AbrirDialogo(projetista_); });
    ligar("Tobr", [this] { AbrirDialogo(obra_); });
    ligar("Tcli", [this] { AbrirDialogo(cliente_); });
    ligar("Tcad", [this] { AbrirDialogo(cadastro_); });
    ligar("Tgeo", [this] { AbrirDialogo(geometria_); });
    ligar("Tins", [this] { AbrirDialogo(instalacao_); });
    ligar("Tcar", [this] { AbrirDialogo(sobrecarga_); });
    ligar("Tarm", [this] { AbrirDialogo(armadura_); });
    ligar("Tcri", [this] { AbrirDialogo(criterio_); });
    ligar("Tcal", [this] { TcalClick(); });
    ligar("Tdes", [this] { TdesClick(); });
    ligar("Tnor", [this] { TnorClick(); });
    ligar("Tcor", [this] { TcorClick(); });
    ligar("Tmom", [this] { TmomClick(); });
    ligar("Tres", [this] { AbrirDialogo(resultados_); });
    ligar("Tcus", [this] { AbrirDialogo(custo_); });
    ligar("Tmem", [this] { TmemClick(); });
    ligar("Trel", [this] {
        if (relatorio_) relatorio_->Visualizar();
    });
    ligar("Tsob", [this] { AbrirDialogo(sobre_); });
    ligar("Tnbr1", [this] {
        if (!norma_) norma_ = new TFnorma(ctx_, this);
        AbrirDialogo(norma_);
    });

    // Atalhos de teclado: os padrões do Qt onde existem (Ctrl+N, Ctrl+O, Ctrl+S,
    // Ctrl+Shift+S, Ctrl+P, Ctrl+Q, F1).
    struct TAtalho {
        const char* comando;
        QKeySequence tecla;
    };
    const TAtalho atalhos[] = {
        {"Tnov", QKeySequence::New},   {"Tabr", QKeySequence::Open},
        {"Tsav", QKeySequence::Save},  {"TSavc1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"Tsai", QKeySequence::Quit},  {"Tcal", QKeySequence(Qt::Key_F5)},
        {"Trel", QKeySequence::Print},
    };
    for (const TAtalho& a : atalhos)
        Comando(QLatin1String(a.comando)).item->setShortcut(a.tecla);

    // Arquivos recentes, logo antes de Sair.
    auto* menuRecentes = new QMenu(QStringLiteral("Arquivos recentes"), menus[0]);
    menus[0]->insertMenu(Comando(QStringLiteral("Tsai")).item, menuRecentes);
    menus[0]->insertSeparator(Comando(QStringLiteral("Tsai")).item);
    menuExemplos_ = new QMenu(QStringLiteral("Exemplos"), menus[0]);
    menuExemplos_->setObjectName(QStringLiteral("MenuExemplos"));
    menus[0]->insertMenu(menuRecentes->menuAction(), menuExemplos_);
    connect(menuExemplos_, &QMenu::aboutToShow, this, [this] {
        menuExemplos_->clear();
        const QStringList exemplos = Exemplos();
        for (const QString& e : exemplos)
            connect(menuExemplos_->addAction(QFileInfo(e).completeBaseName()), &QAction::triggered, this,
                    [this, e] { AbrirExemplo(e); });
        if (exemplos.isEmpty())
            menuExemplos_->addAction(QStringLiteral("(nenhum exemplo instalado)"))->setEnabled(false);
    });
    recentes_ = new TArquivosRecentes(menuRecentes, ctx_.interacao, this);
    connect(recentes_, &TArquivosRecentes::abrirSolicitado, this, &TFprincipal::AbrirRecente);

    // O manual do usuário no menu Sobre, com F1.
    QAction* manual = menus[6]->addAction(QStringLiteral("Manual do usuário"));
    manual->setObjectName(QStringLiteral("Ajuda1"));
    manual->setStatusTip(QStringLiteral("Manual do usuário"));
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    manual->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    connect(manual, &QAction::triggered, this, &TFprincipal::AbrirAjuda);

    DefinirMnemonicos(menuBar());
}

void TFprincipal::CriarPaineis() {
    Ppri_ = new QWidget(this);
    Ppri_->setObjectName(QStringLiteral("Ppri"));
    Ppri_->setAutoFillBackground(true);
    setCentralWidget(Ppri_);
    Ppri_->installEventFilter(this);

    auto painel = [](QWidget* pai, const char* nome) {
        auto* p = new QWidget(pai);
        p->setObjectName(QLatin1String(nome));
        return p;
    };
    Psup_ = painel(Ppri_, "Psup");
    Pinf_ = painel(Ppri_, "Pinf");
    Pesq_s_ = painel(Psup_, "Pesq_s");
    Pdir_s_ = painel(Psup_, "Pdir_s");
    Pesq_i_ = painel(Pinf_, "Pesq_i");
    Pdir_i_ = painel(Pinf_, "Pdir_i");
    Image1_ = new TImagem(Pesq_s_);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image2_ = new TImagem(Pdir_s_);
    Image2_->setObjectName(QStringLiteral("Image2"));
    Pmeio_ = new TPainelDiagramas(ctx_, TJanelaDiagramas::principal, Pinf_);
    // A escolha entre as combinações e o içamento também no menu Gráficos, depois dos diagramas.
    if (auto* graficos = menuBar()->findChild<QMenu*>(QStringLiteral("Menu5"))) {
        graficos->addSeparator();
        graficos->addActions(Pmeio_->acoesCasos());
        DefinirMnemonicos(graficos);
    }
    // O valor sob o mouse, na barra de estado.
    connect(Pmeio_, &TPainelDiagramas::valorSobMouse, this, [this](const QString& texto) {
        if (texto.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(texto);
    });
    // "Exportar imagem..." (botão direito): os diagramas inteiros, ou a figura da seção.
    auto exportar = [this](const QWidget* figura) {
        ExportarImagem(this, ctx_, figura, ParaQColor(ctx_.cfg.cores[corFundo]), PastaArquivos(),
                       nomeArquivo_);
    };
    connect(Pmeio_, &TPainelDiagramas::exportarPedido, this, [this, exportar] { exportar(Pmeio_); });
    connect(Image1_, &TImagem::exportarPedido, this, [this, exportar] { exportar(Image1_); });
    connect(Image2_, &TImagem::exportarPedido, this, [this, exportar] { exportar(Image2_); });
}

// The lookup uses at, so a wrong key throws instead of silently creating an empty command with
// null pointers.
TFprincipal::TComando& TFprincipal::Comando(const QString& nome) {
    return comandos_.at(nome);
}

// Keeps the button and the menu item in the same state. Other methods read the item or the button
// to know whether results are valid, so the state should be changed through here.
void TFprincipal::Habilitar(const QString& nome, bool habilitado) {
    TComando& c = Comando(nome);
    if (c.botao) c.botao->setEnabled(habilitado);
    c.item->setEnabled(habilitado);
}

void TFprincipal::CriarJanela(int passo) {
    switch (passo) {
    case 2:
        programador_ = new TFprogramador(ctx_, this);
        break;
    case 3:
        geometria_ = new TFgeometria(ctx_, this);
        connect(geometria_, &DialogoEntrada::valoresAlterados, this, &TFprincipal::Remalhar);
        connect(geometria_, &DialogoEntrada::valoresAlterados, this,
                [this] { RegistrarMudanca(QStringLiteral("Geometria"), TEfeitoMudanca::remalhar); });
        break;
    case 4:
        sobre_ = new TFsobre(ctx_, this);
        sobre_->DefinirVersao(QString::fromLatin1(versao));
        connect(sobre_, &TFsobre::manualSolicitado, this, &TFprincipal::AbrirAjuda);
        break;
    case 5:
        criterio_ = new TFcriterio(ctx_, this);
        connect(criterio_, &DialogoEntrada::valoresAlterados, this, &TFprincipal::Remalhar);
        connect(criterio_, &DialogoEntrada::valoresAlterados, this, [this] {
            RegistrarMudanca(QStringLiteral("Critério de Projeto"), TEfeitoMudanca::remalhar);
        });
        connect(criterio_, &DialogoEntrada::valoresAlterados, this, [this] { DefinirLegenda(nomeArquivo_); });
        break;
    case 6:
        cores_ = new TFcores(ctx_, this);
        connect(cores_, &TFcores::coresAlteradas, this, [this] {
            AplicarCores();
            if (ctx_.projetoIniciado == 1) {
                Image1_->Redesenhar();
                Image2_->Redesenhar();
            }
            if (ctx_.calculoExecutado == 1) {
                Pmeio_->Redesenhar();
                // O içamento volta aos deslocamentos, nas cores novas, enquanto há resultados.
                if (armadura_ && Comando(QStringLiteral("Tdes")).botao->isEnabled())
                    armadura_->DesenharDeslocamentos();
            }
        });
        break;
    case 7:
        cadastro_ = new TFcadastro(ctx_, this);
        break;
    case 8:
        obra_ = new TFobra(ctx_, this);
        connect(obra_, &TFobra::salvarHabilitado, this, &TFprincipal::HabilitarSalvar);
        connect(obra_, &TFobra::salvarHabilitado, this,
                [this] { RegistrarMudanca(QStringLiteral("Obra"), TEfeitoMudanca::dados); });
        break;
    case 9:
        cliente_ = new TFcliente(ctx_, this);
        connect(cliente_, &TFcliente::salvarHabilitado, this, &TFprincipal::HabilitarSalvar);
        connect(cliente_, &TFcliente::salvarHabilitado, this,
                [this] { RegistrarMudanca(QStringLiteral("Cliente"), TEfeitoMudanca::dados); });
        break;
    case 10:
        calcular_ = new TFcalcular(ctx_, this);
        calcular_->setWindowModality(Qt::WindowModal);
        ctx_.progresso = calcular_;
        connect(calcular_, &TFcalcular::fechada, this, [this] { activateWindow(); });
        break;
    case 11:
        armadura_ = new TFarmadura(ctx_, this);
        connect(armadura_, &DialogoEntrada::valoresAlterados, this, [this] {
            HabilitarEntradas();
            InvalidarResultados();
            Pmeio_->DefinirTextoEstado({});
            RegistrarMudanca(QStringLiteral("Içamento"), TEfeitoMudanca::invalidar);
        });
        break;
    case 12:
        fabricante_ = new TFfabricante(ctx_, this);
        break;
    case 13:
        comeco_ = new TFcomeco(ctx_, this);
        break;
    case 14:
        relatorio_ = new TFRelatorio(ctx_, this);
        break;
    case 15: {
        instalacao_ = new TFinstalacao(ctx_, this);
        connect(instalacao_, &DialogoEntrada::valoresAlterados, this, [this] {
            HabilitarEntradas();
            InvalidarResultados();
            Pmeio_->DefinirTextoEstado({});
            RegistrarMudanca(QStringLiteral("Solo"), TEfeitoMudanca::invalidar);
        });
        break;
    }
    case 16:
        break; // o diálogo de novo solo pertence ao de solo, criado com ele
    case 17:
        resultados_ = new TFresultados(ctx_, this);
        connect(resultados_, &TFresultados::salvarHabilitado, this, &TFprincipal::HabilitarSalvar);
        // Telas e barras trocadas no resumo: a armadura que ficou é verificada como o
        // Calcular a verificaria, e a verificação complementar muda com ela.
        connect(resultados_, &TFresultados::armaduraAlterada, this, &TFprincipal::VerificarArmaduraAtual);
        connect(resultados_, &QDialog::finished, this, [this] {
            AtualizarMarcas();
            RegistrarMudanca(QStringLiteral("Resumo do Dimensionamento"), TEfeitoMudanca::armaduras);
        });
        break;
    case 18:
        custo_ = new TFcusto(ctx_, this);
        connect(custo_, &TFcusto::salvarHabilitado, this, &TFprincipal::HabilitarSalvar);
        connect(custo_, &TFcusto::salvarHabilitado, this,
                [this] { RegistrarMudanca(QStringLiteral("Custo"), TEfeitoMudanca::dados); });
        break;
    case 19:
        sobrecarga_ = new TFsobrecarga(ctx_, this);
        connect(sobrecarga_, &DialogoEntrada::valoresAlterados, this, [this] {
            HabilitarEntradas();
            InvalidarResultados();
            Pmeio_->DefinirTextoEstado({});
            RegistrarMudanca(QStringLiteral("Sobrecarga"), TEfeitoMudanca::invalidar);
        });
        break;
    case 20:
        projetista_ = new TFprojetista(ctx_, this);
        break;
    default:
        break;
    }
    // Dicas dos campos e letras de atalho dos botões das janelas criadas até aqui.
    AplicarDicas(this);
    DefinirMnemonicosBotoes(this);
    if (calcular_) DefinirMnemonicosBotoes(calcular_);
    // F1 também de dentro das janelas de diálogo: o atalho do menu não chega a elas.
    for (QDialog* d : findChildren<QDialog*>()) {
        if (d == ajuda_ || d->findChild<QShortcut*>(QStringLiteral("atalhoAjuda"))) continue;
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), d);
        f1->setObjectName(QStringLiteral("atalhoAjuda"));
        connect(f1, &QShortcut::activated, this, &TFprincipal::AbrirAjuda);
    }
}

void TFprincipal::CriarJanelas() {
    // Step 1 is the main window itself, which already exists, so creation starts at 2.
    for (int k = 2; k <= nJanelas; ++k)
        CriarJanela(k);
}

void TFprincipal::AbrirDialogo(QWidget* dialogo) {
    // Modal para o usuário, sem laço próprio: o que a confirmação muda chega por sinais.
    antesDoDialogo_ = {ctx_.projeto, ctx_.escolhas};
    if (auto* d = qobject_cast<QDialog*>(dialogo)) d->open();
}

void TFprincipal::RegistrarMudanca(const QString& nome, TEfeitoMudanca efeito) {
    if (aplicandoEstado_) return;
    TEstadoProjeto depois{ctx_.projeto, ctx_.escolhas};
    if (depois.projeto == antesDoDialogo_.projeto && depois.escolhas == antesDoDialogo_.escolhas) return;
    desfazer_->push(new TMudancaProjeto(this, nome, antesDoDialogo_, depois, efeito));
    // Um segundo aviso da mesma abertura parte daqui.
    antesDoDialogo_ = std::move(depois);
}

void TFprincipal::AplicarEstado(const TEstadoProjeto& estado, TEfeitoMudanca efeito) {
    aplicandoEstado_ = true;
    ctx_.projeto = estado.projeto;
    DefinirLegenda(nomeArquivo_); // o modo do dimensionamento pode ter voltado
    switch (efeito) {
    case TEfeitoMudanca::remalhar:
        Remalhar();
        break;
    case TEfeitoMudanca::invalidar:
        HabilitarEntradas();
        InvalidarResultados();
        Pmeio_->DefinirTextoEstado({});
        break;
    case TEfeitoMudanca::dados:
        HabilitarSalvar();
        break;
    case TEfeitoMudanca::armaduras: {
        // As telas voltam, as listas de barras são refeitas para elas e as barras voltam;
        // a armadura que fica é verificada como numa troca no resumo.
        const bool comResultados = ctx_.sessao.resultadosValidos();
        if (comResultados) {
            ctx_.escolhas.CTelFE.selecionado = estado.escolhas.CTelFE.selecionado;
            ctx_.escolhas.CTelFI.selecionado = estado.escolhas.CTelFI.selecionado;
            ctx_.escolhas.CTelBE.selecionado = estado.escolhas.CTelBE.selecionado;
            ctx_.escolhas.CTelBI.selecionado = estado.escolhas.CTelBI.selecionado;
            ProgressoMudo mudo;
            ctx_.sessao.Redimensionar(mudo);
        }
        ctx_.escolhas = estado.escolhas;
        if (comResultados) VerificarArmaduraAtual();
        HabilitarSalvar();
        break;
    }
    }
    aplicandoEstado_ = false;
}

// For changes that leave the calculation valid: it enables Salvar and marks the project as
// modified, without touching the results. Changes to the calculation inputs go through
// HabilitarEntradas and InvalidarResultados instead.
void TFprincipal::HabilitarSalvar() {
    Habilitar("Tsav", true);
    setWindowModified(true);
}

// ---- Passos de habilitação ----

void TFprincipal::HabilitarEntradas() {
    // From the first geometry on, the remaining inputs become available, since they depend on
    // there being a project.
    for (const char* n : entradas)
        Habilitar(QLatin1String(n), true);
    Habilitar("Tcal", true);
    Habilitar("Tsav", true);
    Habilitar("TSavc1", true);
    // Toda entrada confirmada passa por aqui: o projeto difere do arquivo.
    setWindowModified(true);
}

void TFprincipal::SoltarDiagramas() {
    // An exclusive group does not let its checked button be released, so the rule is lifted while
    // they are all unchecked and then restored.
    grupoDiagramas_->setExclusive(false);
    for (QAbstractButton* b : grupoDiagramas_->buttons())
        b->setChecked(false);
    grupoDiagramas_->setExclusive(true);
}

void TFprincipal::PressionarDiagrama(const QString& nome) {
    // setChecked does not emit clicked, so this only marks the button and draws nothing. It is
    // needed when the command comes from the menu, where the button was not pressed.
    Comando(nome).botao->setChecked(true);
}

void TFprincipal::InvalidarResultados() {
    // Os resultados deixam de valer na sessão; a janela só os esconde.
    ctx_.sessao.Invalidar();
    LimparResultados();
}

void TFprincipal::LimparResultados() {
    Pmeio_->Limpar();
    SoltarDiagramas();
    Habilitar("Tcal", true);
    for (const char* n : diagramas)
        Habilitar(QLatin1String(n), false);
    for (const char* n : resultados)
        Habilitar(QLatin1String(n), false);
    if (armadura_) armadura_->InvalidarResultados();
    statusNorma_->clear();
    AtualizarMarcas();
}

void TFprincipal::HabilitarResultados() {
    Habilitar("Tcal", false);
    PressionarDiagrama("Tdes");
    for (const char* n : diagramas)
        Habilitar(QLatin1String(n), true);
    for (const char* n : resultados)
        Habilitar(QLatin1String(n), true);
    if (armadura_) armadura_->HabilitarResultados();
    AtualizarMarcas();
}

QString TFprincipal::AtualizarMarcas() {
    const bool comResultados = ctx_.sessao.resultadosValidos();
    const QString marca = comResultados ? TFnorma::MarcaResultados(ctx_) : QString();
    Pmeio_->DefinirMarca(marca);
    if (comResultados) {
        statusNorma_->setText(TFnorma::TextoStatus(ctx_));
        // Uma verificação que não atende não fica em letra miúda cinzenta.
        const bool falha = !marca.isEmpty();
        statusNorma_->setStyleSheet(falha ? QStringLiteral("color: #c00000; font-weight: bold;") : QString());
    } else {
        statusNorma_->clear();
        statusNorma_->setStyleSheet({});
    }
    return marca;
}

void TFprincipal::VerificarArmaduraAtual() {
    if (!ctx_.sessao.resultadosValidos()) return;
    ProgressoMudo mudo;
    // A sessão guarda o veredito: a memória documenta esta verificação, a da armadura que
    // ficou, não a do cálculo.
    if (ctx_.sessao.VerificarArmadura(mudo).desfecho == TDesfecho::recusado) return;
    AtualizarMarcas();
}

// Goes further than InvalidarResultados: it also erases the section drawings and disables the
// inputs and Calcular, because without a geometry there is nothing to calculate. Geometria stays
// available, as the way to start.
void TFprincipal::ReiniciarComandos() {
    ctx_.projetoIniciado = 0;
    SoltarDiagramas();
    Image1_->Limpar();
    Image2_->Limpar();
    Pmeio_->Limpar(); // título, Image3 e os painéis das barras
    for (const char* n : entradas)
        Habilitar(QLatin1String(n), false);
    Habilitar("Tcal", false);
    for (const char* n : diagramas)
        Habilitar(QLatin1String(n), false);
    for (const char* n : resultados)
        Habilitar(QLatin1String(n), false);
    statusNorma_->clear();
}

void TFprincipal::DesenharSecao() {
    // Returns a function that draws for a given width and height. It keeps secao by value, because
    // gerar itself ends with this method, and reads ctx_ when it is called, so a redraw uses the
    // current model and colours.
    auto gerar = [this](bool secao) {
        return [this, secao](int largura, int altura) {
            TDesenhosSecao d =
                tervo::DesenharSecao(ctx_.modelo, ctx_.projeto.secao, ctx_.projeto.compMaxElemento,
                                     ctx_.cfg.cores, largura, altura);
            // The drawing code produces the two pictures together; each image keeps its own and
            // drops the other.
            return secao ? d.secao : d.elementos;
        };
    };
    Image1_->Desenhar(gerar(true));
    Image2_->Desenhar(gerar(false));
}

void TFprincipal::Remalhar() {
    // The mesh comes first, because DesenharSecao reads ctx_.modelo and would otherwise show the
    // previous geometry.
    ctx_.sessao.Remalhar();
    DesenharSecao();
    HabilitarEntradas();
    // Comes with every new mesh, since the stored results belong to the old one.
    InvalidarResultados();
    Pmeio_->DefinirTextoEstado({});
}

QString TFprincipal::TextoEstado() const {
    return Pmeio_->textoEstado();
}

QString TFprincipal::TextoStatusNorma() const {
    return statusNorma_->text();
}

// ---- Leiaute e cores ----

void TFprincipal::AjustarLayout() {
    // Divides the area by subtraction so the parts always add up. With 1023 by 601, the upper half
    // is 301 high and the lower one 300; the images are 512 and 511 wide; the lower row has 256,
    // 511 and 256.
    const int w = Ppri_->width();
    const int h = Ppri_->height();
    const int alturaSup = Metade(h);
    Psup_->setGeometry(0, 0, w, alturaSup);
    Pinf_->setGeometry(0, alturaSup, w, h - alturaSup);
    const int larguraEsq = Metade(w);
    Pesq_s_->setGeometry(0, 0, larguraEsq, alturaSup);
    Pdir_s_->setGeometry(larguraEsq, 0, w - larguraEsq, alturaSup);
    Image1_->setGeometry(0, 0, Pesq_s_->width(), Pesq_s_->height());
    Image2_->setGeometry(0, 0, Pdir_s_->width(), Pdir_s_->height());
    const int quarto = Quarto(w);
    const int alturaInf = h - alturaSup;
    Pesq_i_->setGeometry(0, 0, quarto, alturaInf);
    Pdir_i_->setGeometry(w - quarto, 0, quarto, alturaInf);
    Pmeio_->setGeometry(quarto, 0, w - 2 * quarto, alturaInf);
    // Must follow setGeometry above, because the panel divides its own new size.
    Pmeio_->AjustarLayout(); // Pe, Pb, Pd e PTitulo dentro do Pmeio
}

// Also called from the constructor, before the progress and lifting windows exist, which is why
// those two are tested. Ppri_ and Pmeio_ must already be there.
void TFprincipal::AplicarCores() {
    QPalette pal = Ppri_->palette();
    pal.setColor(QPalette::Window, ParaQColor(ctx_.cfg.cores[corFundo]));
    Ppri_->setPalette(pal);
    Pmeio_->AplicarCores();
    if (calcular_) calcular_->AplicarCores(ctx_.cfg.cores);
    if (armadura_) armadura_->AplicarCores();
}

void TFprincipal::CarregarConfiguracoes() {
    DefinirLegenda({});
    ctx_.projeto.comprimentoOpcao = TComprimento::m100;

    // Um arquivo ausente ou danificado é avisado uma vez e fica com o padrão; a partida
    // continua com os demais.
    for (const std::string& m : tervo::CarregarConfiguracoes(ctx_.pastaInicial, ctx_.cfg))
        ctx_.interacao.informar(this, QString::fromStdString(m));

    // Sem a pasta das figuras os diálogos e o relatório saem sem elas; avisa-se como um
    // arquivo de configuração ausente, e a partida continua.
    if (PastaFiguras(ctx_.pastaInicial).isEmpty())
        ctx_.interacao.informar(
            this,
            QStringLiteral("A pasta \"figuras\" não foi encontrada em \"%1\"; os diálogos e o relatório "
                           "ficam sem as suas figuras.")
                .arg(QDir::toNativeSeparators(QString::fromStdString(ctx_.pastaInicial))));
    if (geometria_) geometria_->CarregarFigura();
    if (sobre_) sobre_->CarregarFiguras();
    const QString logo = CaminhoFigura(ctx_, QStringLiteral("logf.bmp"));
    ctx_.logoFabricante = LerImagem(logo);
    // Um logotipo que não se lê é avisado; sem imagem, a saída não o regrava, e o arquivo
    // fica como estava até o usuário carregar outro.
    if (!logo.isEmpty() && ctx_.logoFabricante.isNull())
        ctx_.interacao.informar(this, QStringLiteral("O logotipo do fabricante \"%1\" não pôde ser lido como "
                                                     "bitmap; o relatório sai sem logotipo.")
                                          .arg(QDir::toNativeSeparators(logo)));

    CarregarJanela();
    AplicarCores();
    SelecionarSolo(ctx_.projeto, ctx_.cfg.solos, 1);
    if (instalacao_) instalacao_->PreencherSolos();
    recentes_->Carregar(ctx_.pastaInicial);
    // Os temporários de uma execução morta (o programa fechado à força no meio de uma
    // gravação) saem na partida, das pastas onde a janela grava.
    LimparTemporariosAbandonados(ctx_.pastaInicial);
    for (const char* sub : pastasProtegidas)
        LimparTemporariosAbandonados(CaminhoSemCaixa(ctx_.pastaInicial, sub));
    LimparTemporariosAbandonados(CaminhoLocal(PastaArquivos()));
}

// config/Janela.ini: o tamanho e a posição da janela principal e a última pasta usada,
// linhas "nome=valor" em UTF-8. Um arquivo ausente ou danificado deixa a janela maximizada
// e a pasta Arquivos, sem aviso: nada do projeto depende dele.
QString TFprincipal::CaminhoJanela() const {
    return QDir(QString::fromStdString(ctx_.pastaInicial)).filePath(QStringLiteral("config/Janela.ini"));
}

void TFprincipal::CarregarJanela() {
    QFile f(CaminhoJanela());
    if (!f.open(QIODevice::ReadOnly) || f.size() > 65536) return;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const int igual = linha.indexOf('=');
        if (igual <= 0) continue;
        const QByteArray nome = linha.left(igual).trimmed();
        const QByteArray valor = linha.mid(igual + 1).trimmed();
        if (nome == "geometria")
            restoreGeometry(QByteArray::fromBase64(valor));
        else if (nome == "pasta" && QFileInfo(QString::fromUtf8(valor)).isDir())
            ultimaPasta_ = QString::fromUtf8(valor);
    }
}

QString TFprincipal::GravarJanela() const {
    const QByteArray texto =
        "geometria=" + saveGeometry().toBase64() + "\npasta=" + ultimaPasta_.toUtf8() + "\n";
    QDir(QString::fromStdString(ctx_.pastaInicial)).mkpath(QStringLiteral("config"));
    const std::string erro = GravarAtomico(CaminhoJanela().toStdString(), texto.toStdString());
    return QString::fromStdString(erro);
}

void TFprincipal::GravarConfiguracoes() {
    QStringList falhas;
    if (!ctx_.logoFabricante.isNull()) {
        QString caminho = CaminhoFigura(ctx_, QStringLiteral("logf.bmp"));
        if (caminho.isEmpty()) {
            QDir pasta(QString::fromStdString(ctx_.pastaInicial));
            pasta.mkpath(QStringLiteral("figuras"));
            caminho = pasta.filePath(QStringLiteral("figuras/logf.bmp"));
        }
        if (const std::string erro = GravarLogotipo(ctx_.logoFabricante, caminho); !erro.empty())
            falhas << QString::fromStdString(erro);
    }
    for (const std::string& m : tervo::GravarConfiguracoes(ctx_.pastaInicial, ctx_.cfg))
        falhas << QString::fromStdString(m);
    if (const QString m = GravarJanela(); !m.isEmpty()) falhas << m;
    for (const QString& f : falhas)
        ctx_.interacao.informar(this, f);
}

// ---- Eventos da janela ----

bool TFprincipal::event(QEvent* e) {
    // The base class handles the event first, so the layout below works with the state it leaves.
    const bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) {
        AjustarLayout();
        // O aviso aparece só na primeira ativação.
        if (ctx_.avisoMostrado == 0 && comeco_) {
            // Set before opening, because the window is activated again when the notice closes.
            // While comeco_ does not exist the mark stays at 0, and a later activation still shows
            // the notice.
            ctx_.avisoMostrado = 1;
            comeco_->open();
        }
    }
    return r;
}

void TFprincipal::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The show event comes again whenever the window is hidden and shown. Reading the files again
    // would discard changes made to cfg in this session and put soil 1 back in the project.
    if (!configuracoesCarregadas_) {
        configuracoesCarregadas_ = true;
        CarregarConfiguracoes();
    }
}

void TFprincipal::closeEvent(QCloseEvent* e) {
    // Com alterações não salvas, Cancelar (ou uma gravação que não aconteceu) mantém o
    // programa aberto. Uma falha ao gravar as configurações é avisada e o programa termina
    // assim mesmo.
    if (!ConfirmarDescarte()) {
        e->ignore();
        return;
    }
    // Only after the user agreed to leave: a refused closing writes nothing.
    GravarConfiguracoes();
    if (calcular_) calcular_->hide();
    QMainWindow::closeEvent(e);
    e->accept();
}

void TFprincipal::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    AjustarLayout();
}

bool TFprincipal::eventFilter(QObject* alvo, QEvent* e) {
    // Adjusts the layout and lets the event go on, so the panel still handles its own resize.
    if (alvo == Ppri_ && e->type() == QEvent::Resize) AjustarLayout();
    return QMainWindow::eventFilter(alvo, e);
}

// ---- Comandos ----

void TFprincipal::TnovClick() {
    if (!ConfirmarDescarte()) return;
    ctx_.projetoIniciado = 0;
    ctx_.calculoExecutado = 0;
    ctx_.focoPermitido = 1;
    Habilitar("TSavc1", false);
    nomeArquivo_.clear();
    ctx_.arquivoProjeto.clear();
    Pmeio_->DefinirTextoEstado({});
    ReiniciarComandos();
    if (armadura_) armadura_->InvalidarResultados();
    // O projeto novo é da sessão (sem escolhas nem resultados); o que desfazer era do anterior.
    ctx_.sessao.Novo(ctx_.cfg.solos);
    desfazer_->clear();
    setWindowModified(false);
    DefinirLegenda({});
}

void TFprincipal::TsaiClick() {
    // Goes through closeEvent, so leaving by the menu asks about unsaved changes in the same way
    // as closing the window.
    close();
}

void TFprincipal::TcalculadoraClick() {
    // A primeira calculadora encontrada no PATH, iniciada sem shell. Sem nenhuma, o comando
    // diz isso em vez de não fazer nada.
    const char* const calculadoras[] = {"gnome-calculator", "kcalc",     "galculator",
                                        "qalculate-gtk",    "mate-calc", "xcalc"};
    QStringList procuradas;
    for (const char* nome : calculadoras) {
        const QString caminho = QStandardPaths::findExecutable(QLatin1String(nome));
        if (!caminho.isEmpty()) {
            if (!ctx_.interacao.iniciarPrograma(caminho, {}))
                ctx_.interacao.informar(this, QStringLiteral("Não foi possível iniciar a calculadora \"%1\".")
                                                  .arg(QDir::toNativeSeparators(caminho)));
            return;
        }
        procuradas << QLatin1String(nome);
    }
    ctx_.interacao.informar(this, QStringLiteral("Nenhuma calculadora está instalada neste computador (o "
                                                 "programa procura %1).")
                                      .arg(procuradas.join(QStringLiteral(", "))));
}

void TFprincipal::TcalClick() {
    Calcular(TModoCalculo::normal);
}

void TFprincipal::Calcular(TModoCalculo modo) {
    const bool normal = modo == TModoCalculo::normal;
    ctx_.calculoExecutado = 1;
    if (normal) {
        // A janela de progresso, modal, bloqueia a principal até "Voltar".
        calcular_->Iniciar();
        calcular_->show();
        calcular_->raise();
        calcular_->atualizar();
    } else {
        calcular_->LimparMensagens();
    }

    // Uma falha inesperada numa etapa termina como cálculo interrompido, nunca com a janela
    // principal desabilitada.
    {
        const TEspera espera(statusBar(), QStringLiteral("Calculando..."));
        ctx_.sessao.Calcular(*calcular_, modo);
    }
    if (programador_) programador_->Preencher(ctx_.sessao.Diagnostico());

    // O cálculo deixa na sessão se os resultados valem; a janela só os mostra ou esconde.
    if (ctx_.sessao.resultadosValidos()) {
        Pmeio_->MostrarDeslocamentos();
        if (armadura_) armadura_->DesenharDeslocamentos();
        calcular_->Terminar(QString::fromUtf8(textoSucesso), normal);
        HabilitarResultados();
        // Terminado com sucesso não quer dizer que tudo atende: o fim da janela diz o que
        // não atende, em vermelho, onde o engenheiro está olhando.
        calcular_->DefinirAviso(AtualizarMarcas());
    } else {
        calcular_->Terminar(QString::fromUtf8(textoInterrompido), normal);
        Pmeio_->DefinirTextoEstado(textoFalha);
        InvalidarResultados();
        Habilitar("Tcal", false);
        Habilitar("Tmem", true); // a memória mostra até a etapa que parou
    }
}

void TFprincipal::TdesClick() {
    // Coming from the menu, the button is not pressed yet; coming from the button, this changes
    // nothing.
    PressionarDiagrama("Tdes");
    Pmeio_->MostrarDeslocamentos();
}

void TFprincipal::MostrarDiagramaEsforco(const QString& botao, int grandeza) {
    PressionarDiagrama(botao);
    // The value arrives as int and is converted back without a check, so callers must pass a
    // TGrandeza value, as the three methods below do.
    Pmeio_->MostrarEsforcos(static_cast<TGrandeza>(grandeza));
}

void TFprincipal::TnorClick() {
    MostrarDiagramaEsforco("Tnor", static_cast<int>(TGrandeza::normal));
}
void TFprincipal::TcorClick() {
    MostrarDiagramaEsforco("Tcor", static_cast<int>(TGrandeza::cortante));
}
void TFprincipal::TmomClick() {
    MostrarDiagramaEsforco("Tmom", static_cast<int>(TGrandeza::momento));
}

// ---- Arquivos de projeto ----

QStringList TFprincipal::Exemplos() const {
    // A pasta exemplos/ da pasta de trabalho ou, sem ela, a dos dados instalados
    // (share/tervo/exemplos), como as figuras e o manual.
    const QString pastas[] = {QString::fromStdString(PastaDeRecursos(ctx_.pastaInicial, "exemplos"))};
    for (const QString& p : pastas) {
        if (p.isEmpty()) continue;
        const QFileInfoList arquivos =
            QDir(p).entryInfoList({QStringLiteral("*.tvo")}, QDir::Files | QDir::Readable, QDir::Name);
        if (arquivos.isEmpty()) continue;
        QStringList caminhos;
        for (const QFileInfo& f : arquivos)
            caminhos << f.absoluteFilePath();
        return caminhos;
    }
    return {};
}

void TFprincipal::AbrirExemplo(const QString& caminho) {
    if (!ConfirmarDescarte()) return;
    LerProjeto(caminho);
    // Um exemplo aberto é um projeto sem nome: Salvar pergunta onde gravar, e o exemplo
    // instalado nunca é substituído.
    if (nomeArquivo_ == caminho) {
        nomeArquivo_.clear();
        ultimaPasta_.clear();
    }
}

QString TFprincipal::PastaDeTrabalho() const {
    if (!ultimaPasta_.isEmpty() && QFileInfo(ultimaPasta_).isDir()) return ultimaPasta_;
    return PastaArquivos();
}

QString TFprincipal::PastaArquivos() const {
    QDir pasta(QString::fromStdString(ctx_.pastaInicial));
    // Does nothing when the folder already exists. The path is returned even if it could not be
    // created, and the file dialogs receive it as it is.
    pasta.mkpath(QStringLiteral("Arquivos"));
    return pasta.filePath(QStringLiteral("Arquivos"));
}

bool TFprincipal::ConfirmarSubstituicao(const QString& caminho) {
    return ctx_.interacao.perguntar(this, QStringLiteral("O arquivo \"%1\" já existe. Deseja substitui-lo?")
                                              .arg(QDir::toNativeSeparators(caminho)));
}

bool TFprincipal::GravarProjeto(const QString& caminho) {
    // Só há escolhas de armadura de um cálculo das entradas atuais quando os resultados
    // estão valendo; sem eles o arquivo leva a seção RESULTADOS sem seleção (-1), que a
    // abertura troca pela escolha automática.
    const bool resultadosValidos = ctx_.sessao.resultadosValidos();
    const std::string erro = tervo::GravarProjeto(CaminhoLocal(caminho), ctx_.projeto,
                                                  resultadosValidos ? ctx_.escolhas : TEscolhas{});
    if (!erro.empty()) {
        ctx_.interacao.informar(this, QString::fromStdString(erro));
        return false;
    }
    setWindowModified(false);
    DefinirLegenda(caminho);
    recentes_->Incluir(caminho);
    ultimaPasta_ = QFileInfo(caminho).absolutePath();
    return true;
}

void TFprincipal::SalvarComo() {
    // O diálogo abre na pasta Arquivos com o nome atual (sem pasta) ou "DimTervo1".
    QString nome = QFileInfo(nomeArquivo_).fileName();
    if (nome.isEmpty()) nome = nomePadrao;
    QString pasta = nomeArquivo_.isEmpty() ? PastaDeTrabalho() : QFileInfo(nomeArquivo_).absolutePath();
    for (;;) {
        QString escolhido =
            ctx_.interacao.arquivoParaSalvar(this, QStringLiteral("Salvar como"), QDir(pasta).filePath(nome),
                                             filtroTvo, QStringLiteral("tvo"));
        if (escolhido.isEmpty()) return;
        if (QFileInfo(escolhido).suffix().isEmpty()) escolhido += QStringLiteral(".tvo");
        // O projeto pode regravar o próprio arquivo, nunca um dos dados do programa.
        if (const std::string erro = ConferirSaidaDaJanela(ctx_, escolhido, false); !erro.empty()) {
            ctx_.interacao.informar(this, QString::fromStdString(erro));
            continue;
        }
        if (QFileInfo::exists(escolhido) && !ConfirmarSubstituicao(escolhido)) {
            nome = QFileInfo(escolhido).fileName();
            pasta = QFileInfo(escolhido).absolutePath();
            continue;
        }
        // Só um arquivo gravado vira o atual: numa falha o próximo Salvar vai para o de antes.
        if (GravarProjeto(escolhido)) {
            nomeArquivo_ = escolhido;
            ctx_.arquivoProjeto = CaminhoLocal(escolhido);
        }
        return;
    }
}

void TFprincipal::TsavClick() {
    // Writes directly only when the file is still there; if it was moved or deleted, the user
    // chooses the place again.
    if (!nomeArquivo_.isEmpty() && QFileInfo::exists(nomeArquivo_))
        GravarProjeto(nomeArquivo_);
    else
        SalvarComo();
    Habilitar("Tsav", false);
}

void TFprincipal::TSavc1Click() {
    SalvarComo();
    Habilitar("Tsav", false);
}

void TFprincipal::TabrClick() {
    if (!ConfirmarDescarte()) return;
    const QString caminho =
        ctx_.interacao.arquivoParaAbrir(this, QStringLiteral("Abrir"), PastaDeTrabalho(), filtroTvo);
    if (!caminho.isEmpty()) LerProjeto(caminho);
}

// Lê o arquivo e o abre numa sessão nova; só um arquivo bom, cujas escolhas guardadas cabem
// nas listas refeitas, substitui o projeto atual. Num arquivo danificado nada do projeto,
// dos diálogos, dos desenhos ou dos resultados muda.
void TFprincipal::LerProjeto(const QString& caminho) {
    const TEspera espera(statusBar(), QStringLiteral("Abrindo \"%1\"...").arg(QFileInfo(caminho).fileName()));
    TLeituraProjeto leitura = tervo::LerProjeto(CaminhoLocal(caminho), ctx_.projeto, ctx_.cfg.solos);
    if (!leitura.ok) {
        ctx_.interacao.informar(this, QString::fromStdString(leitura.mensagem));
        return;
    }
    ctx_.focoPermitido = 0;
    calcular_->LimparMensagens();
    TResultadoSessao aberto;
    {
        // O cálculo silencioso leva as pausas de todas as etapas (vários segundos) sem
        // janela de progresso: o cursor de espera mostra que o programa está trabalhando.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        aberto = ctx_.sessao.Abrir(leitura.projeto, leitura.posicoes, *calcular_);
        QGuiApplication::restoreOverrideCursor();
    }
    ctx_.focoPermitido = 1;
    if (aberto.desfecho == TDesfecho::recusado) {
        ctx_.interacao.informar(this, QString::fromStdString(aberto.mensagens.front()));
        return;
    }
    const bool sucesso = ctx_.sessao.resultadosValidos();

    // Tudo conferido: o arquivo passou a ser o projeto atual. Um solo guardado que a lista
    // desta máquina não tem entra nela (o projeto já o usa, na posição que ele ganha agora).
    if (leitura.soloForaDaLista) {
        ctx_.cfg.solos.push_back(*leitura.soloForaDaLista);
        if (instalacao_) instalacao_->PreencherSolos();
    }
    if (programador_) programador_->Preencher(ctx_.sessao.Diagnostico());
    // A armadura guardada passa pelas verificações do Calcular (cortante e fissuração), sem
    // que nenhuma escolha mude: abrir um arquivo nunca pula a parada do dimensionamento.
    TResultadoSessao verificacao;
    if (sucesso) {
        calcular_->Iniciar();
        verificacao = ctx_.sessao.VerificarArmadura(*calcular_);
    }
    ctx_.projetoIniciado = 1;
    ctx_.calculoExecutado = 1;
    DefinirLegenda(caminho);

    DesenharSecao();
    HabilitarEntradas();
    LimparResultados();
    Pmeio_->DefinirTextoEstado({});
    if (sucesso) {
        Pmeio_->MostrarDeslocamentos();
        if (armadura_) armadura_->DesenharDeslocamentos();
        HabilitarResultados();
        // Como o Calcular diria: a janela de cálculo com as mensagens da verificação que
        // parou, o fim interrompido e, em vermelho, que os resultados à vista não atendem.
        // Os resultados ficam (a armadura pode ser trocada no resumo), todos marcados.
        if (verificacao.desfecho == TDesfecho::interrompido) {
            calcular_->Terminar(QString::fromUtf8(textoInterrompido), true);
            calcular_->DefinirAviso(
                AtualizarMarcas() +
                QStringLiteral("\nA armadura guardada no arquivo não atende: troque-a no resumo do "
                               "dimensionamento ou corrija as entradas e calcule de novo."));
            calcular_->show();
            calcular_->raise();
        } else {
            calcular_->Terminar(QString::fromUtf8(textoSucesso), false);
        }
    } else {
        Pmeio_->DefinirTextoEstado(textoFalha);
        Habilitar("Tcal", false);
        Habilitar("Tmem", true);
    }
    Habilitar("Tsav", false);
    nomeArquivo_ = caminho;
    ctx_.arquivoProjeto = CaminhoLocal(caminho);
    LimparTemporariosAbandonados(CaminhoLocal(QFileInfo(caminho).absolutePath()));
    setWindowModified(false);
    recentes_->Incluir(caminho);
    ultimaPasta_ = QFileInfo(caminho).absolutePath();
    desfazer_->clear(); // o que havia para desfazer era do projeto anterior
    if (!leitura.avisoSolo.empty()) ctx_.interacao.informar(this, QString::fromStdString(leitura.avisoSolo));
}

void TFprincipal::DefinirLegenda(const QString& arquivo) {
    // [*]: o Qt mostra "*" no lugar enquanto a janela está marcada como alterada.
    const QString base = QString::fromUtf8(tituloPrincipal);
    // O modo da NBR 6118 no título, para o engenheiro saber a cada momento como as armaduras
    // serão escolhidas; o modo padrão deixa o título como sempre foi.
    const QString modo = ModoNorma(ctx_.projeto) ? QStringLiteral(" [Dimensionamento: NBR 6118]") : QString();
    setWindowTitle(arquivo.isEmpty() ? base + modo + QStringLiteral("[*]")
                                     : base + QStringLiteral(" - ") + QFileInfo(arquivo).fileName() + modo +
                                           QStringLiteral("[*]"));
}

// True means the caller may replace or close the project: nothing was changed, the changes were
// discarded, or they were saved.
bool TFprincipal::ConfirmarDescarte() {
    if (!isWindowModified()) return true;
    const std::optional<bool> r =
        ctx_.interacao.perguntarComCancelar(this, QStringLiteral("Salvar as alterações?"));
    // Three answers arrive here: no value is Cancelar, false discards the changes and true saves
    // them.
    if (!r) return false;
    if (!*r) return true;
    TsavClick();
    // Um diálogo de salvar cancelado ou uma gravação que falhou deixam o projeto alterado.
    return !isWindowModified();
}

void TFprincipal::AbrirRecente(const QString& caminho) {
    if (!ConfirmarDescarte()) return;
    LerProjeto(caminho);
}

void TFprincipal::AbrirAjuda() {
    if (!ajuda_) ajuda_ = new TFajuda(this);
    // O manual da pasta de trabalho; sem ajuda/ nela, o instalado com o programa.
    const std::string ajuda = PastaDeRecursos(ctx_.pastaInicial, "ajuda");
    const QString caminho =
        ajuda.empty()
            ? QDir(QString::fromStdString(ctx_.pastaInicial)).filePath(QStringLiteral("ajuda/manual.html"))
            : QDir(QString::fromStdString(ajuda)).filePath(QStringLiteral("manual.html"));
    if (!ajuda_->Carregar(caminho)) {
        ctx_.interacao.informar(this, QStringLiteral("O manual do usuário não foi encontrado em \"%1\".")
                                          .arg(QDir::toNativeSeparators(caminho)));
        return;
    }
    // Pedido de dentro de um diálogo modal (F1 ou o botão do Sobre), o manual abre modal
    // também; senão fica atrás do diálogo, sem receber o teclado nem o mouse.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality modo = modal && modal != ajuda_ ? Qt::ApplicationModal : Qt::NonModal;
    if (ajuda_->windowModality() != modo) {
        ajuda_->hide();
        ajuda_->setWindowModality(modo);
    }
    ajuda_->show();
    ajuda_->raise();
    ajuda_->activateWindow();
}

void TFprincipal::TmemClick() {
    if (!memoria_) memoria_ = new TFMemoria(ctx_, this);
    // Set at each opening, because the project may have been saved under another name since the
    // window was created.
    memoria_->DefinirNomeProjeto(nomeArquivo_.isEmpty() ? QString() : QFileInfo(nomeArquivo_).fileName());
    memoria_->Visualizar();
}

} // namespace tervo
