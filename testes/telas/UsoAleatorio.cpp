// Uso aleatório com semente: a partir de uma semente, milhares de eventos de usuário sobre
// as janelas de verdade do programa — cliques em controles habilitados, texto digitado,
// Tab, Enter, Esc, Alt+F4, pedidos de fechamento, comandos de menu e da barra, escolhas em
// listas — com a interação de teste respondendo às perguntas e aos diálogos de arquivo
// dentro de uma pasta temporária. Depois de cada evento valem os invariantes:
// - a janela principal está habilitada sempre que não há diálogo aberto, e um diálogo
//   modal está sempre visível;
// - todo resultado mostrado é o do projeto (resultados inválidos: diagramas limpos e
//   comandos de resultado desabilitados; válidos: o cálculo refeito dá os mesmos números);
// - um arquivo gravado ao acaso e lido de novo dá o mesmo projeto;
// - a prévia aberta (memória de cálculo, relatório) tem as páginas do PDF que o "Salvar PDF"
//   dela grava;
// - desfazer seguido de refazer dá o mesmo projeto;
// - nada quebra (os sanitizers encerram o processo e a semente é impressa).
//
// O motor é genérico: a cada passo procura a janela que o usuário pode usar (o menu
// aberto, o diálogo modal ativo ou a principal) e os controles habilitados dela, de modo
// que janelas novas entram sem mudar o teste. Diálogos abertos com exec() têm laço de
// eventos próprio: cada passo agenda o seguinte antes de agir, e o próximo passo roda
// dentro do laço aninhado.
//
// Variáveis de ambiente: TERVO_ALEATORIO_SEMENTE (primeira semente, 1),
// TERVO_ALEATORIO_SEMENTES (quantas, 3), TERVO_ALEATORIO_PASSOS (eventos por semente, 800),
// TERVO_ALEATORIO_REPETIR (arquivo com uma lista de eventos a repetir) e, com ela,
// TERVO_ALEATORIO_REDUZIR (reduz a lista de uma quebra, repetindo-a em processos filhos).
// Uma semente que falha imprime a semente e a lista reduzida de eventos que reproduz a
// falha, e a grava em uso-aleatorio-SEMENTE.txt (repetível com TERVO_ALEATORIO_REPETIR).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <random>
#include <unistd.h>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "arquivos/ArquivoProjeto.h"
#include "calculo/Calculo.h"
#include "calculo/Malha.h"
#include "calculo/PosicoesEscolhas.h"
#include "comum/AmbientePrincipal.h"
#include "telas/PainelDiagramas.h"
#include "telas/TFarmadura.h"

using namespace tervo;

namespace {

// ---- Eventos ----

struct Evento {
    char tipo =
        'c';        // c clique, t texto, k tecla, l lista, m comando de menu, f fechar, p item de menu aberto
    QString janela; // janela onde age (nome do objeto ou classe)
    QString alvo;   // caminho do controle dentro da janela
    QString texto;
    int valor = 0; // tecla com modificadores, índice, opção
    quint32 semente = 0;

    QString Linha() const {
        return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
            .arg(QChar::fromLatin1(tipo))
            .arg(janela, alvo)
            .arg(valor)
            .arg(semente)
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(texto)));
    }
    static std::optional<Evento> DeLinha(const QString& linha) {
        const QStringList p = linha.split('\t');
        if (p.size() != 6 || p[0].size() != 1) return std::nullopt;
        Evento e;
        e.tipo = p[0][0].toLatin1();
        e.janela = p[1];
        e.alvo = p[2];
        e.valor = p[3].toInt();
        e.semente = p[4].toUInt();
        e.texto = QUrl::fromPercentEncoding(p[5].toLatin1());
        return e;
    }
};

// Para o tratador de quebra: a semente e os eventos já executados, em texto pronto.
std::string g_cabecalho;
std::vector<std::string> g_linhas;

std::string g_arquivoQuebra; // onde a lista vai também, para repetir e reduzir

void EscreverTudo(int fd, const char* s, size_t n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, s, n);
        if (k <= 0) return;
        s += k;
        n -= static_cast<size_t>(k);
    }
}

void ImprimirAoQuebrar() {
    const int arquivo = ::open(g_arquivoQuebra.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EscreverTudo(2, g_cabecalho.data(), g_cabecalho.size());
    for (const std::string& l : g_linhas) {
        EscreverTudo(2, l.data(), l.size());
        EscreverTudo(2, "\n", 1);
        if (arquivo >= 0) {
            EscreverTudo(arquivo, l.data(), l.size());
            EscreverTudo(arquivo, "\n", 1);
        }
    }
    if (arquivo >= 0) ::close(arquivo);
    const std::string fim = "Lista gravada em " + g_arquivoQuebra +
                            "; para reduzi-la: TERVO_ALEATORIO_REPETIR=<arquivo> TERVO_ALEATORIO_REDUZIR=1\n";
    EscreverTudo(2, fim.data(), fim.size());
}

extern "C" void AoSinal(int sinal) {
    ImprimirAoQuebrar();
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

// A plataforma offscreen avisa a cada janela do que não faz; o resto passa adiante.
QtMessageHandler g_tratadorAnterior = nullptr;
void FiltrarMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& m) {
    if (m.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (g_tratadorAnterior) g_tratadorAnterior(tipo, contexto, m);
}

void InstalarTratadoresDeQuebra() {
    g_tratadorAnterior = qInstallMessageHandler(FiltrarMensagens);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(ImprimirAoQuebrar);
    // Um teste parado pelo tempo limite (travado) também conta até onde chegou.
    for (int s : {SIGTERM, SIGINT, SIGABRT})
        std::signal(s, AoSinal);
#else
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGINT})
        std::signal(s, AoSinal);
#endif
}

// ---- Interação que responde ao acaso, dentro da pasta temporária ----

// Quantas vezes os invariantes da prévia e do desfazer rodaram, para o relato do alcance.
int previasConferidas = 0;
int desfazerConferidos = 0;

class InteracaoAleatoria : public InteracaoTeste {
  public:
    std::mt19937 rng;
    QString pasta;
    // Arquivos oferecidos ao salvar: conteúdo antes, para saber depois se foram gravados.
    std::vector<std::pair<QString, QByteArray>> oferecidosAoSalvar;
    QString oferecidoAoAbrir;
    QSet<QString> titulos; // diálogos de arquivo e de cor pedidos, para o relato do alcance

    int sorteio(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

    bool perguntar(QWidget*, const QString& texto) override {
        perguntas << texto;
        return sorteio(3) != 0;
    }

    QString arquivoParaAbrir(QWidget*, const QString& titulo, const QString&,
                             const QString& filtro) override {
        titulos << titulo;
        QStringList extensoes;
        for (const QRegularExpressionMatch& m :
             QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).globalMatch(filtro))
            extensoes << m.captured(1).toLower();
        QStringList candidatos;
        QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (extensoes.isEmpty() || extensoes.contains(QFileInfo(f).suffix().toLower())) candidatos << f;
        }
        candidatos.sort();
        const QString ext = extensoes.isEmpty() ? QStringLiteral("dat") : extensoes.first();
        candidatos << QString() << QString() << QDir(pasta).filePath("nao-existe." + ext)
                   << QDir(pasta).filePath("Arquivos");
        oferecidoAoAbrir = candidatos[sorteio(static_cast<int>(candidatos.size()))];
        return oferecidoAoAbrir;
    }

    // O próximo nome pedido ao salvar, quando o invariante precisa de um (vazio: sorteado).
    QString proximoSalvar;

    QString arquivoParaSalvar(QWidget*, const QString& titulo, const QString& inicial, const QString&,
                              const QString& sufixo) override {
        if (!proximoSalvar.isEmpty()) return std::exchange(proximoSalvar, QString());
        titulos << titulo;
        caminhosIniciais << inicial;
        const char* const nomes[] = {"a", "b", "projeto", "Canal ção", "c.d"};
        QString r;
        switch (sorteio(8)) {
        case 0:
            return {};
        case 1:
            r = inicial;
            break;
        case 2:
            r = QDir(pasta).filePath(QStringLiteral("Arquivos")); // uma pasta: a gravação falha
            break;
        case 3:
            r = QDir(pasta).filePath(QStringLiteral("nao/existe/x.") + sufixo);
            break;
        default:
            r = QDir(pasta).filePath(QStringLiteral("Arquivos/") + QString::fromUtf8(nomes[sorteio(5)]));
            if (sorteio(4) != 0) r += "." + sufixo;
            break;
        }
        QFile f(r.endsWith("." + sufixo) || sufixo.isEmpty() ? r : r + "." + sufixo);
        QByteArray antes;
        if (f.open(QIODevice::ReadOnly)) antes = f.readAll();
        oferecidosAoSalvar.emplace_back(f.fileName(), antes);
        return r;
    }

    bool oferecidosAoSalvarContem(const QString& caminho) const {
        for (const auto& [c, antes] : oferecidosAoSalvar)
            if (c == caminho) return true;
        return false;
    }

    std::optional<QColor> escolherCor(QWidget*, const QColor&) override {
        titulos << QStringLiteral("Cor");
        if (sorteio(3) == 0) return std::nullopt;
        return QColor::fromRgb(rng() & 0xffffff);
    }
};

// Textos digitados: números bons e ruins, vírgulas, sinais, letras, acentos, longos.
QString TextoAleatorio(std::mt19937& rng) {
    auto s = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const char* const prontos[] = {"0",   "1",   "2,50", "15",    "3,3", "-1",   "0,00", ",",
                                          "1e5", "999", "4,5",  "30",    "18",  "abc",  "ç",    "ãé",
                                          "25",  "10",  "1,1",  "-0,5",  "+2",  "0,01", "100",  " ",
                                          "45",  "2",   "5",    "20,00", "9,9", "1000", "12,5", "0,2"};
    switch (s(4)) {
    case 0: {
        QString t;
        const QString alfabeto = QStringLiteral("0123456789,,,--+.aeZçãé ");
        for (int k = s(3) + 1; k > 0; --k)
            t += alfabeto[s(static_cast<int>(alfabeto.size()))];
        return t;
    }
    case 1:
        // Números de poucos dígitos e textos longos sem dígitos: as regras não limitam a
        // espessura, e uma de milhões de centímetros ("15" seguido de "99999") faz uma malha
        // de dezenas de milhares de nós, com um cálculo de minutos.
        if (s(8) == 0) return QString(200 + s(400), QStringLiteral("aç,é")[s(4)]);
        [[fallthrough]];
    default:
        return QString::fromUtf8(prontos[s(static_cast<int>(std::size(prontos)))]);
    }
}

const int altF4 = QKeyCombination(Qt::AltModifier, Qt::Key_F4).toCombined();
const int teclas[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape,
                      Qt::Key_Space, Qt::Key_Up,      Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
                      Qt::Key_Home,  Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_PageDown};

QString NomeJanela(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Caminho de um controle a partir da sua janela: nomes de objeto, ou classe#índice entre
// os irmãos da mesma classe.
QString Caminho(const QWidget* w) {
    QStringList partes;
    for (const QWidget* x = w; x && !x->isWindow(); x = x->parentWidget()) {
        if (!x->objectName().isEmpty()) {
            partes.prepend(x->objectName());
            continue;
        }
        int indice = 0;
        if (const QWidget* pai = x->parentWidget())
            for (const QObject* irmao : pai->children()) {
                if (irmao == x) break;
                if (irmao->isWidgetType() && irmao->metaObject() == x->metaObject() &&
                    irmao->objectName().isEmpty())
                    ++indice;
            }
        partes.prepend(QStringLiteral("%1#%2").arg(QLatin1String(x->metaObject()->className())).arg(indice));
    }
    return partes.join('/');
}

QWidget* AcharPorCaminho(QWidget* janela, const QString& caminho) {
    QWidget* atual = janela;
    for (const QString& parte : caminho.split('/', Qt::SkipEmptyParts)) {
        QWidget* achado = nullptr;
        const qsizetype h = parte.indexOf('#');
        int indice = h >= 0 ? parte.mid(h + 1).toInt() : 0;
        const QString classe = h >= 0 ? parte.left(h) : QString();
        for (QObject* filho : atual->children()) {
            auto* w = qobject_cast<QWidget*>(filho);
            if (!w || w->isWindow()) continue;
            if (h < 0 ? w->objectName() == parte
                      : (w->objectName().isEmpty() && classe == QLatin1String(w->metaObject()->className()) &&
                         indice-- == 0)) {
                achado = w;
                break;
            }
        }
        if (!achado) return nullptr;
        atual = achado;
    }
    return atual;
}

bool Interativo(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) ||
           // Quadros que se clicam (as cores): a mão como cursor.
           (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor);
}

bool Digitavel(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

QByteArray Bytes(const Vrea& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()),
                      static_cast<qsizetype>(v.size() * sizeof(double)));
}
QByteArray Bytes(const Mrea& m) {
    QByteArray b;
    for (int i = 1; i <= m.linhas(); ++i)
        for (int j = 1; j <= m.colunas(); ++j)
            b += QByteArray::number(m[i][j], 'g', 17) + ' ';
    return b;
}

// Dois projetos são o mesmo projeto quando gravam o mesmo arquivo: os valores que o
// arquivo não guarda (linhas condicionais, seção em centímetros) não contam. Devolve a
// primeira linha diferente, ou vazio.
QString DiferencaProjetos(const TProjeto& a, const TProjeto& b, const TEscolhas& escolhas) {
    QTemporaryDir d;
    auto linhas = [&](const TProjeto& p, const char* nome) {
        const std::string caminho = d.filePath(QLatin1String(nome)).toStdString();
        GravarProjeto(caminho, p, escolhas);
        QFile f(QString::fromStdString(caminho));
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    };
    const QStringList la = linhas(a, "a.tvo"), lb = linhas(b, "b.tvo");
    for (qsizetype k = 0; k < std::max(la.size(), lb.size()); ++k)
        if (la.value(k) != lb.value(k))
            return QStringLiteral("linha %1: \"%2\" / \"%3\"").arg(k + 1).arg(la.value(k), lb.value(k));
    return {};
}

const char* const itensResultado[] = {"Tdes1", "Tnor1", "Tcor1", "Tmom1", "Tres1", "Tcus1", "Trel1"};

} // namespace

// ---- O motor ----

class Macaco : public QObject {
    Q_OBJECT
  public:
    // Uma execução do zero numa pasta nova: roteiro vazio = gerar `passos` eventos da semente.
    struct Resultado {
        QString falha;
        std::vector<Evento> eventos;
        QSet<QString> janelas;
        int reinicios = 0;
        int reiniciosAdiados = 0; // a janela fechou num passo rodando no laço de um diálogo
    };

    Resultado Executar(quint32 semente, int passos, const std::vector<Evento>* roteiro) {
        Resultado r;
        resultado_ = &r;
        rng_.seed(semente);
        roteiro_ = roteiro;
        proximo_ = 0;
        passos_ = roteiro ? static_cast<int>(roteiro->size()) : passos;
        encerrando_ = false;
        reiniciar_ = false;
        esperasReinicio_ = 0;
        verificado_ = {};
        salvos_.clear();
        bytes_.clear();
        g_cabecalho = QStringLiteral("UsoAleatorio: quebra na semente %1; eventos até aqui:\n")
                          .arg(semente)
                          .toStdString();
        g_linhas.clear();
        g_arquivoQuebra = QDir::current()
                              .absoluteFilePath(QStringLiteral("uso-aleatorio-quebra-%1.txt").arg(semente))
                              .toStdString();

        pasta_ = std::make_unique<QTemporaryDir>();
        const QString recursos = QString::fromStdString(teste::PastaRecursos().string());
        CopiarPasta(recursos + "/config", pasta_->filePath("config"));
        CopiarPasta(recursos + "/figuras", pasta_->filePath("figuras"));
        const QString casos = QString::fromStdString(teste::PastaCasos().string());
        QDir().mkpath(pasta_->filePath("Arquivos"));
        for (const QString& n : QDir(casos).entryList({"*.tvo"}, QDir::Files))
            QFile::copy(QDir(casos).filePath(n), pasta_->filePath("Arquivos/" + n));
        if (QFile f(pasta_->filePath("Arquivos/danificado.tvo")); f.open(QIODevice::WriteOnly))
            f.write("TERVO\r\n2.4\r\nGEOMETRIA\r\n");
        if (QFile f(pasta_->filePath("figuras/danificado.bmp")); f.open(QIODevice::WriteOnly))
            f.write("BM nada");
        interacao_.pasta = pasta_->path();
        interacao_.titulos.clear();
        // Arquivos que algum diálogo de verdade (impressão em arquivo) grave ficam na pasta.
        anterior_ = QDir::currentPath();
        QDir::setCurrent(pasta_->path());
        Partir();

        QEventLoop laco;
        laco_ = &laco;
        nivelDeFora_ = QThread::currentThread()->loopLevel() + 1;
        QTimer::singleShot(0, this, &Macaco::Passo);
        laco.exec();
        laco_ = nullptr;

        principal_.reset();
        ctx_.reset();
        for (const QString& t : interacao_.titulos)
            r.janelas.insert(QStringLiteral("\"%1\"").arg(t));
        QDir::setCurrent(anterior_);
        pasta_.reset();
        resultado_ = nullptr;
        return r;
    }

  private:
    void Partir() {
        interacao_.mensagens.clear();
        ctx_ = std::make_unique<TContexto>(interacao_);
        ctx_->pastaInicial = pasta_->path().toStdString();
        principal_ = std::make_unique<TFprincipal>(*ctx_);
        principal_->CriarJanelas();
        principal_->resize(1000, 700);
        principal_->show();
    }

    void Falhar(const QString& m) {
        if (resultado_->falha.isEmpty()) resultado_->falha = m;
    }

    // Um passo: confere o estado deixado pelo anterior, agenda o seguinte e age. Agendar
    // antes de agir faz o próximo passo rodar dentro do laço de um exec() aberto agora.
    void Passo() {
        if (encerrando_) return;
        if (reiniciar_ && !Reiniciar()) {
            QTimer::singleShot(0, this, &Macaco::Passo);
            return;
        }
        Conferir();
        const int feitos = static_cast<int>(resultado_->eventos.size());
        if (!resultado_->falha.isEmpty() || feitos >= passos_) {
            Encerrar();
            return;
        }
        std::optional<Evento> e;
        if (roteiro_) {
            e = (*roteiro_)[proximo_++];
        } else {
            e = Gerar();
        }
        QTimer::singleShot(0, this, &Macaco::Passo);
        if (!e) return;
        resultado_->eventos.push_back(*e);
        g_linhas.push_back(e->Linha().toStdString());
        resultado_->janelas.insert(e->janela);
        Aplicar(*e);
    }

    // Fecha tudo o que está aberto (os laços aninhados terminam) e sai do laço de fora.
    void Encerrar() {
        encerrando_ = true;
        for (int k = 0; k < 100; ++k) {
            if (QWidget* p = QApplication::activePopupWidget()) {
                p->close();
                continue;
            }
            QWidget* m = QApplication::activeModalWidget();
            if (!m) break;
            m->close();
            if (m->isVisible() && QApplication::activeModalWidget() == m) {
                // Só Confirma fecha? Cancela/Esc também devem fechar: força e registra.
                if (resultado_->falha.isEmpty())
                    Falhar(QStringLiteral("o diálogo \"%1\" não fecha com um pedido de fechamento")
                               .arg(NomeJanela(m)));
                m->hide();
            }
        }
        if (laco_) laco_->quit();
    }

    // ---- Onde o usuário pode agir agora ----

    QList<QWidget*> JanelasUsaveis() const {
        if (QWidget* p = QApplication::activePopupWidget()) return {p};
        QList<QWidget*> r;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) r << modal;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == modal || w->isModal() || w->windowType() == Qt::ToolTip ||
                w->windowType() == Qt::Popup)
                continue;
            // Uma janela abaixo de um diálogo modal não recebe nada.
            bool bloqueada = false;
            for (QWidget* x = modal; x && !bloqueada; x = x->parentWidget())
                bloqueada =
                    x->window() == w || (modal->isModal() && modal->windowModality() == Qt::ApplicationModal);
            if (!bloqueada) r << w;
        }
        return r;
    }

    static QList<QWidget*> Controles(QWidget* janela) {
        QList<QWidget*> r;
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (w->window() != janela || !w->isVisible() || !w->isEnabled() || !Interativo(w)) continue;
            // Os campos de texto de spin boxes e combos editáveis recebem pelo dono.
            if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                                                qobject_cast<QComboBox*>(w->parentWidget())))
                continue;
            r << w;
        }
        return r;
    }

    int Sorteio(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    std::optional<Evento> Gerar() {
        Evento e;
        e.semente = rng_();
        const QList<QWidget*> janelas = JanelasUsaveis();
        if (janelas.isEmpty()) return std::nullopt;
        QWidget* janela = janelas[Sorteio(static_cast<int>(janelas.size()))];
        e.janela = NomeJanela(janela);

        if (auto* menu = qobject_cast<QMenu*>(janela)) {
            QList<QAction*> itens;
            for (QAction* a : menu->actions())
                if (a->isVisible() && a->isEnabled() && !a->isSeparator()) itens << a;
            if (itens.isEmpty() || Sorteio(5) == 0) {
                e.tipo = 'k';
                e.valor = Qt::Key_Escape;
            } else {
                e.tipo = 'p';
                e.texto = itens[Sorteio(static_cast<int>(itens.size()))]->text();
            }
            return e;
        }

        // Diálogos de arquivo de verdade (vindos da impressão) navegariam pelo disco todo:
        // são fechados.
        if (qobject_cast<QFileDialog*>(janela)) {
            e.tipo = 'f';
            return e;
        }

        const QList<QWidget*> controles = Controles(janela);
        const int dado = Sorteio(100);
        auto* principal = qobject_cast<TFprincipal*>(janela);
        if (principal && dado < 25) {
            QList<QAction*> itens;
            for (QAction* a : principal->menuBar()->findChildren<QAction*>())
                if (!a->objectName().isEmpty() && a->isEnabled() && !a->menu()) itens << a;
            if (!itens.isEmpty()) {
                // Sair é raro: a janela fecha e o programa recomeça.
                QAction* a = itens[Sorteio(static_cast<int>(itens.size()))];
                if (a->objectName() == QLatin1String("Sair1") && Sorteio(4) != 0) a = itens.first();
                e.tipo = 'm';
                e.alvo = a->objectName();
                return e;
            }
        }
        if (dado < 4 && (!principal || Sorteio(4) == 0)) {
            e.tipo = 'f';
            return e;
        }
        if (dado < 20 || controles.isEmpty()) {
            e.tipo = 'k';
            e.valor = Sorteio(12) == 0 ? altF4 : teclas[Sorteio(std::size(teclas))];
            if (QWidget* f = janela->focusWidget()) e.alvo = Caminho(f);
            if (principal && e.valor == altF4) e.valor = Qt::Key_Tab;
            return e;
        }
        QWidget* alvo = controles[Sorteio(static_cast<int>(controles.size()))];
        e.alvo = Caminho(alvo);
        if (Digitavel(alvo) && dado < 70) {
            e.tipo = 't';
            e.texto = TextoAleatorio(rng_);
            e.valor = Sorteio(3); // 0: acrescenta; 1: seleciona tudo antes; 2: e tecla Enter depois
            return e;
        }
        if (qobject_cast<QAbstractItemView*>(alvo) || qobject_cast<QComboBox*>(alvo) ||
            qobject_cast<QAbstractSlider*>(alvo) || qobject_cast<QTabBar*>(alvo)) {
            e.tipo = 'l';
            e.valor = Sorteio(40);
            return e;
        }
        if (principal && alvo->objectName() == QLatin1String("Tsai") && Sorteio(4) != 0) {
            e.tipo = 'k';
            e.valor = Qt::Key_Tab;
            e.alvo.clear();
            return e;
        }
        e.tipo = 'c';
        return e;
    }

    // ---- Aplicar um evento (também ao repetir: um alvo que não existe mais é pulado) ----

    QWidget* AcharJanela(const QString& nome) const {
        for (QWidget* w : JanelasUsaveis())
            if (NomeJanela(w) == nome) return w;
        return nullptr;
    }

    static void Tecla(QWidget* w, int valor) {
        const auto k = static_cast<Qt::Key>(valor & ~Qt::KeyboardModifierMask);
        const auto mods = Qt::KeyboardModifiers(valor & Qt::KeyboardModifierMask);
        QTest::keyClick(w, k, mods);
    }

    static void Digitar(QWidget* w, const QString& texto) {
        for (const QChar c : texto) {
            const char16_t u = c.toUpper().unicode();
            const auto k = u < 256 ? static_cast<Qt::Key>(u) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, w, k, QString(c), Qt::NoModifier);
        }
    }

    void Aplicar(const Evento& e) {
        interacao_.rng.seed(e.semente);
        interacao_.oferecidosAoSalvar.clear();
        interacao_.oferecidoAoAbrir.clear();
        mensagensAntes_ = static_cast<int>(interacao_.mensagens.size());
        QWidget* janela = AcharJanela(e.janela);
        if (!janela) return;
        QPointer<QWidget> guarda(janela);

        switch (e.tipo) {
        case 'p': {
            auto* menu = qobject_cast<QMenu*>(janela);
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->text() == e.texto && a->isEnabled() && a->isVisible()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    break;
                }
            break;
        }
        case 'm': {
            auto* principal = qobject_cast<TFprincipal*>(janela);
            QAction* a = principal ? principal->findChild<QAction*>(e.alvo) : nullptr;
            if (a && a->isEnabled()) a->trigger();
            break;
        }
        case 'f':
            if (QWindow* w = janela->windowHandle())
                w->close(); // como o pedido do gerenciador de janelas
            else
                janela->close();
            break;
        case 'k': {
            QWidget* alvo = e.alvo.isEmpty() ? janela : AcharPorCaminho(janela, e.alvo);
            if (!alvo || !alvo->isVisible()) alvo = janela;
            Tecla(alvo, e.valor);
            break;
        }
        case 't': {
            QWidget* alvo = AcharPorCaminho(janela, e.alvo);
            if (!alvo || !alvo->isVisible() || !alvo->isEnabled()) return;
            alvo->setFocus(Qt::MouseFocusReason);
            QWidget* recebe = alvo;
            if (auto* c = qobject_cast<QComboBox*>(alvo); c && c->lineEdit()) recebe = c->lineEdit();
            if (e.valor >= 1) QTest::keyClick(recebe, Qt::Key_A, Qt::ControlModifier);
            Digitar(recebe, e.texto);
            if (guarda && recebe->isVisible() && e.valor == 2) QTest::keyClick(recebe, Qt::Key_Return);
            break;
        }
        case 'l': {
            QWidget* alvo = AcharPorCaminho(janela, e.alvo);
            if (!alvo || !alvo->isVisible() || !alvo->isEnabled()) return;
            alvo->setFocus(Qt::MouseFocusReason);
            if (auto* v = qobject_cast<QAbstractItemView*>(alvo)) {
                QAbstractItemModel* m = v->model();
                if (!m || m->rowCount(v->rootIndex()) == 0) return;
                const int linha = e.valor % m->rowCount(v->rootIndex());
                const int coluna =
                    m->columnCount(v->rootIndex()) > 0 ? (e.valor / 7) % m->columnCount(v->rootIndex()) : 0;
                const QModelIndex i = m->index(linha, coluna, v->rootIndex());
                v->scrollTo(i);
                const QRect r = v->visualRect(i);
                if (r.isValid()) QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
            } else if (auto* t = qobject_cast<QTabBar*>(alvo)) {
                if (t->count() > 0)
                    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(e.valor % t->count()).center());
            } else {
                // Combos e barras de rolagem pelo teclado (um combo pelo teclado emite
                // "activated", como a escolha do usuário na lista).
                const int k[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
                for (int n = e.valor % 3; n >= 0 && guarda && alvo->isVisible(); --n)
                    Tecla(alvo, k[(e.valor + n) % 5]);
            }
            break;
        }
        case 'c':
        default: {
            QWidget* alvo = AcharPorCaminho(janela, e.alvo);
            if (!alvo || !alvo->isVisible() || !alvo->isEnabled()) return;
            if (auto* b = qobject_cast<QAbstractButton*>(alvo))
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            else
                QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->rect().center());
            break;
        }
        }
        // A janela principal fechada (Sair, Alt+F4): o programa termina e é aberto de novo,
        // com as configurações que gravou ao sair.
        if (principal_ && !principal_->isVisible() && !QApplication::activeModalWidget()) {
            reiniciar_ = true;
            if (!Reiniciar()) ++resultado_->reiniciosAdiados;
        }
    }

    // No programa o fim do laço principal encerra antes os laços dos exec() abertos e só então
    // a janela é destruída. Aqui o passo que fechou a janela pode estar rodando no laço de um
    // diálogo que acabou de fechar, com o comando que o abriu (e o exec() dele) ainda na pilha:
    // destruir a janela agora destruiria o diálogo debaixo desse exec(). Enquanto a pilha não
    // voltar ao laço de fora, nada mais acontece (o programa já está terminando).
    bool Reiniciar() {
        if (QThread::currentThread()->loopLevel() > nivelDeFora_) {
            if (++esperasReinicio_ > 1000) {
                Falhar(QStringLiteral("a janela principal fechou e um laço de eventos não termina"));
                Encerrar();
            }
            return false;
        }
        reiniciar_ = false;
        esperasReinicio_ = 0;
        ++resultado_->reinicios;
        principal_.reset();
        ctx_.reset();
        Partir();
        return true;
    }

    // ---- Invariantes ----

    void Conferir() {
        if (!principal_) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !modal->isVisible())
            Falhar(QStringLiteral("o diálogo modal \"%1\" está invisível").arg(NomeJanela(modal)));
        if (!modal && !QApplication::activePopupWidget() && !principal_->isEnabled())
            Falhar(QStringLiteral("janela principal desabilitada sem diálogo aberto"));
        ConferirResultados();
        ConferirArquivos();
        ConferirPrevia(modal);
        if (!modal && !QApplication::activePopupWidget()) ConferirDesfazer();
    }

    // Uma vez por abertura da prévia: as páginas dela e as do PDF que o "Salvar PDF" dela
    // grava são as mesmas (a prévia nunca mostra um cálculo enquanto o PDF leva outro).
    void ConferirPrevia(QWidget* modal) {
        auto* previa = qobject_cast<QPrintPreviewDialog*>(modal);
        if (!previa) {
            previaConferida_ = nullptr;
            return;
        }
        if (previaConferida_ == previa) return;
        previaConferida_ = previa;
        auto* widget = previa->findChild<QPrintPreviewWidget*>();
        QAction* salvar = previa->findChild<QAction*>(QStringLiteral("SalvarPdf"));
        if (!widget || !salvar) return;
        const QString pdf = QDir(pasta_->path()).filePath(QStringLiteral("previa-%1.pdf").arg(++previas_));
        interacao_.proximoSalvar = pdf;
        const int mensagens = static_cast<int>(interacao_.mensagens.size());
        salvar->trigger();
        interacao_.proximoSalvar.clear();
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly)) {
            // Sem PDF, só com a falha dita numa mensagem.
            if (static_cast<int>(interacao_.mensagens.size()) == mensagens)
                Falhar(QStringLiteral("\"Salvar PDF\" da prévia não gravou nem disse por quê"));
            return;
        }
        const int paginas = static_cast<int>(
            QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
        f.close();
        QFile::remove(pdf);
        ++previasConferidas;
        if (paginas != widget->pageCount())
            Falhar(QStringLiteral("a prévia mostra %1 páginas e o \"Salvar PDF\" dela grava %2")
                       .arg(widget->pageCount())
                       .arg(paginas));
    }

    // Desfazer e refazer voltam ao mesmo projeto. Só sem resultados válidos, que desfazer
    // invalidaria: o passeio não perde os resultados por causa do invariante.
    void ConferirDesfazer() {
        QUndoStack* pilha = principal_->pilhaDesfazer();
        QAction* diagramas = principal_->findChild<QAction*>(QStringLiteral("Tdes1"));
        if (!pilha || !pilha->canUndo() || (diagramas && diagramas->isEnabled())) return;
        const std::string antes = TextoProjeto(ctx_->projeto, PosicoesDe(ctx_->escolhas));
        const QString nome = pilha->undoText();
        pilha->undo();
        pilha->redo();
        const std::string depois = TextoProjeto(ctx_->projeto, PosicoesDe(ctx_->escolhas));
        ++desfazerConferidos;
        if (depois != antes)
            Falhar(QStringLiteral("desfazer e refazer \"%1\" não deram o mesmo projeto").arg(nome));
    }

    void ConferirResultados() {
        TFprincipal& p = *principal_;
        const TContexto& c = *ctx_;
        auto habilitado = [&](const char* nome) {
            QAction* a = p.findChild<QAction*>(QLatin1String(nome));
            return a && a->isEnabled();
        };
        const bool validos = habilitado("Tdes1");
        for (const char* n : itensResultado)
            if (habilitado(n) != validos)
                return Falhar(QStringLiteral("%1 %2 com Deslocamentos %3")
                                  .arg(QLatin1String(n), habilitado(n) ? "habilitado" : "desabilitado",
                                       validos ? "habilitado" : "desabilitado"));
        auto* painel = p.centralWidget()->findChild<TPainelDiagramas*>(QStringLiteral("Pmeio"));
        QStringList pressionados;
        for (const char* n : {"Tdes", "Tnor", "Tcor", "Tmom"})
            if (auto* b = p.findChild<QToolButton*>(QLatin1String(n)); b && b->isChecked()) pressionados << n;
        auto* armadura = p.findChild<TFarmadura*>();
        auto* painelIcamento =
            armadura ? armadura->findChild<TPainelDiagramas*>(QStringLiteral("Pmeio")) : nullptr;
        if (!validos) {
            if (painel && painel->atual() != TDiagramaAtual::nenhum)
                return Falhar(QStringLiteral("resultados inválidos com um diagrama na janela principal"));
            if (!pressionados.isEmpty())
                return Falhar(
                    QStringLiteral("resultados inválidos com %1 pressionado").arg(pressionados.join(',')));
            if (painelIcamento && painelIcamento->atual() != TDiagramaAtual::nenhum)
                return Falhar(QStringLiteral("resultados inválidos com um diagrama no içamento"));
            if (armadura)
                for (const char* n : {"Bdes", "Bnor", "Bcor", "Bmom"})
                    if (auto* b = armadura->findChild<QAbstractButton*>(QLatin1String(n));
                        b && b->isEnabled())
                        return Falhar(QStringLiteral("resultados inválidos com %1 habilitado no içamento")
                                          .arg(QLatin1String(n)));
            return;
        }
        if (painel && painel->atual() == TDiagramaAtual::nenhum)
            return Falhar(QStringLiteral("resultados válidos sem diagrama na janela principal"));
        if (pressionados.size() != 1)
            return Falhar(QStringLiteral("resultados válidos com os botões de diagrama [%1]")
                              .arg(pressionados.join(',')));
        if (p.TextoEstado() == QStringLiteral("Falha no processamento"))
            return Falhar(QStringLiteral("resultados válidos com \"Falha no processamento\""));

        // Os números mostrados são os do projeto: o cálculo refeito numa cópia dá os mesmos.
        const QByteArray desloc = Bytes(c.modelo.desloc) + Bytes(c.modelo.MomI) + Bytes(c.modelo.NorJ);
        if (verificado_.projeto && *verificado_.projeto == c.projeto && verificado_.desloc == desloc) return;
        TProjeto projeto = c.projeto;
        TModelo modelo;
        TDimensionamento dim;
        TEscolhas escolhas = c.escolhas;
        ProgressoMudo mudo;
        GerarMalha(modelo, projeto.secao, projeto.compMaxElemento);
        if (Bytes(modelo.xNo) != Bytes(c.modelo.xNo) || Bytes(modelo.yNo) != Bytes(c.modelo.yNo))
            return Falhar(QStringLiteral("a malha mostrada (%1 nós) não é a do projeto (%2 nós)")
                              .arg(c.modelo.nNos)
                              .arg(modelo.nNos));
        TCalculo calculo(projeto, modelo, dim, escolhas, mudo);
        if (!calculo.Executar(false))
            return Falhar(QStringLiteral("resultados mostrados para um projeto cujo cálculo falha"));
        if (Bytes(modelo.desloc) + Bytes(modelo.MomI) + Bytes(modelo.NorJ) != desloc)
            return Falhar(QStringLiteral("os resultados mostrados não são os do projeto atual"));
        verificado_.projeto = c.projeto;
        verificado_.desloc = desloc;
    }

    // Um projeto gravado agora (por qualquer comando, com ou sem diálogo) é lido de novo
    // igual; um gravado antes e aberto de novo volta igual.
    void ConferirArquivos() {
        const bool semMensagem = static_cast<int>(interacao_.mensagens.size()) == mensagensAntes_;
        QDirIterator it(pasta_->path(), {QStringLiteral("*.tvo")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            QFile f(caminho);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = f.readAll();
            QByteArray& conhecido = bytes_[caminho];
            if (bytes == conhecido) continue;
            const bool primeiraVez = conhecido.isNull();
            conhecido = bytes;
            if (primeiraVez && !interacao_.oferecidosAoSalvarContem(caminho)) continue; // os da partida
            const TLeituraProjeto l = LerProjeto(caminho.toStdString(), TProjeto{}, ctx_->cfg.solos);
            if (!l.ok)
                return Falhar(QStringLiteral("o arquivo gravado não se lê: %1")
                                  .arg(QString::fromStdString(l.mensagem)));
            if (const QString d = DiferencaProjetos(ctx_->projeto, l.projeto, ctx_->escolhas); !d.isEmpty())
                return Falhar(QStringLiteral("o arquivo gravado não dá o mesmo projeto (%1)").arg(d));
            // Sem resultados válidos não há escolhas de um cálculo destas entradas: o arquivo leva
            // as escolhas automáticas.
            const QAction* des = principal_->findChild<QAction*>(QStringLiteral("Tdes1"));
            const bool validos = des && des->isEnabled();
            if (l.posicoes != PosicoesDe(validos ? ctx_->escolhas : TEscolhas{}))
                return Falhar(QStringLiteral("o arquivo gravado não dá as mesmas escolhas de armadura"));
            salvos_[caminho] = ctx_->projeto;
        }
        interacao_.oferecidosAoSalvar.clear();
        const QString aberto = interacao_.oferecidoAoAbrir;
        interacao_.oferecidoAoAbrir.clear();
        if (const auto s = salvos_.find(aberto); s != salvos_.end()) {
            if (!semMensagem)
                return Falhar(QStringLiteral("um arquivo gravado pelo programa não abre: %1")
                                  .arg(interacao_.mensagens.last()));
            if (const QString d = DiferencaProjetos(s->second, ctx_->projeto, ctx_->escolhas); !d.isEmpty())
                return Falhar(
                    QStringLiteral("o arquivo gravado, aberto de novo, não dá o mesmo projeto (%1)").arg(d));
        }
    }

    InteracaoAleatoria interacao_;
    std::unique_ptr<QTemporaryDir> pasta_;
    QPointer<QPrintPreviewDialog> previaConferida_;
    int previas_ = 0;
    std::unique_ptr<TContexto> ctx_;
    std::unique_ptr<TFprincipal> principal_;
    std::mt19937 rng_;
    const std::vector<Evento>* roteiro_ = nullptr;
    size_t proximo_ = 0;
    int passos_ = 0;
    bool encerrando_ = false;
    bool reiniciar_ = false;
    int esperasReinicio_ = 0;
    int nivelDeFora_ = 1;
    int mensagensAntes_ = 0;
    QEventLoop* laco_ = nullptr;
    Resultado* resultado_ = nullptr;
    QString anterior_;
    struct {
        std::optional<TProjeto> projeto;
        QByteArray desloc;
    } verificado_;
    std::map<QString, TProjeto> salvos_;  // o projeto de cada arquivo gravado
    std::map<QString, QByteArray> bytes_; // conteúdo conhecido de cada .tvo da pasta
};

namespace {

// Redução por delta: a menor lista (1-mínima, dentro de um limite de repetições) que ainda
// falha.
std::vector<Evento> Reduzir(std::vector<Evento> eventos,
                            const std::function<bool(const std::vector<Evento>&)>& falha, int limite = 300) {
    size_t n = 2;
    int tentativas = 0;
    while (eventos.size() >= 2 && tentativas < limite) {
        const size_t pedaco = (eventos.size() + n - 1) / n;
        bool reduziu = false;
        for (size_t i = 0; i < eventos.size() && tentativas < limite; i += pedaco) {
            std::vector<Evento> resto(eventos.begin(), eventos.begin() + static_cast<std::ptrdiff_t>(i));
            resto.insert(resto.end(),
                         eventos.begin() + static_cast<std::ptrdiff_t>(std::min(i + pedaco, eventos.size())),
                         eventos.end());
            ++tentativas;
            if (falha(resto)) {
                eventos = std::move(resto);
                n = std::max<size_t>(n - 1, 2);
                reduziu = true;
                break;
            }
        }
        if (!reduziu) {
            if (n >= eventos.size()) break;
            n = std::min(n * 2, eventos.size());
        }
    }
    return eventos;
}

int Ambiente(const char* nome, int padrao) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(nome, &ok);
    return ok ? v : padrao;
}

} // namespace

class UsoAleatorio : public QObject {
    Q_OBJECT

    // Falha: imprime a semente e a lista reduzida, e a grava para repetir.
    void Relatar(quint32 semente, const Macaco::Resultado& r) {
        // A lista inteira primeiro: a redução pode levar muito tempo sob os sanitizers.
        auto gravar = [](const QString& arquivo, const std::vector<Evento>& ev) {
            QString texto;
            for (const Evento& e : ev)
                texto += e.Linha() + '\n';
            if (QFile f(arquivo); f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(texto.toUtf8());
            return texto;
        };
        const QString inteira = QStringLiteral("uso-aleatorio-%1-inteira.txt").arg(semente);
        gravar(inteira, r.eventos);
        qWarning().noquote() << QStringLiteral(
                                    "Semente %1 falhou depois de %2 eventos: %3 (lista inteira em %4); "
                                    "reduzindo...")
                                    .arg(semente)
                                    .arg(r.eventos.size())
                                    .arg(r.falha, QFileInfo(inteira).absoluteFilePath());
        Macaco m;
        const std::vector<Evento> curta = Reduzir(r.eventos, [&](const std::vector<Evento>& ev) {
            return !m.Executar(semente, 0, &ev).falha.isEmpty();
        });
        const QString falhaCurta = m.Executar(semente, 0, &curta).falha;
        const QString arquivo = QStringLiteral("uso-aleatorio-%1.txt").arg(semente);
        const QString texto = gravar(arquivo, curta);
        qWarning().noquote() << QStringLiteral(
                                    "Semente %1: sequência reduzida (%2 eventos; %3), gravada em %4 "
                                    "(repetir com TERVO_ALEATORIO_REPETIR):\n%5")
                                    .arg(semente)
                                    .arg(curta.size())
                                    .arg(falhaCurta, QFileInfo(arquivo).absoluteFilePath(), texto);
    }

    // Uma quebra (sanitizer, sinal, travamento) derruba o processo: cada tentativa da redução
    // roda num processo filho, este mesmo teste repetindo a lista candidata.
    void ReduzirQuebra(const QString& arquivo, const std::vector<Evento>& eventos) {
        QTemporaryDir d;
        auto quebra = [&](const std::vector<Evento>& ev) {
            const QString candidata = d.filePath(QStringLiteral("candidata.txt"));
            if (QFile f(candidata); f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                for (const Evento& e : ev)
                    f.write((e.Linha() + '\n').toUtf8());
            QProcess p;
            QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
            amb.remove(QStringLiteral("TERVO_ALEATORIO_REDUZIR"));
            amb.insert(QStringLiteral("TERVO_ALEATORIO_REPETIR"), candidata);
            p.setProcessEnvironment(amb);
            p.setWorkingDirectory(d.path());
            p.setStandardOutputFile(QProcess::nullDevice());
            p.setStandardErrorFile(QProcess::nullDevice());
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("sementes")});
            p.waitForFinished(600'000);
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished();
                return true; // travou
            }
            return p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
        };
        if (!quebra(eventos)) QSKIP("a lista não falha mais");
        const std::vector<Evento> curta = Reduzir(eventos, quebra, 200);
        QString texto;
        for (const Evento& e : curta)
            texto += e.Linha() + '\n';
        const QString saida = arquivo + QStringLiteral(".reduzida");
        if (QFile f(saida); f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(texto.toUtf8());
        QFAIL(qPrintable(QStringLiteral("a lista falha; reduzida a %1 eventos em %2:\n%3")
                             .arg(curta.size())
                             .arg(saida, texto)));
    }

    QSet<QString> janelas_;
    qint64 eventos_ = 0;
    int sementesLimpas_ = 0;

  private slots:
    void initTestCase() { InstalarTratadoresDeQuebra(); }

    // Uma linha por semente: cada uma tem o seu tempo limite do Qt Test e uma semente que
    // falha não impede as seguintes.
    void sementes_data() {
        QTest::addColumn<quint32>("semente");
        if (qEnvironmentVariableIsSet("TERVO_ALEATORIO_REPETIR")) {
            QTest::newRow("repetir") << 0u;
            return;
        }
        const auto primeira = static_cast<quint32>(Ambiente("TERVO_ALEATORIO_SEMENTE", 1));
        const int quantas = Ambiente("TERVO_ALEATORIO_SEMENTES", 3);
        for (int k = 0; k < quantas; ++k) {
            const quint32 semente = primeira + static_cast<quint32>(k);
            QTest::addRow("semente %u", semente) << semente;
        }
    }

    void sementes() {
        QFETCH(quint32, semente);
        const QString repetir = qEnvironmentVariable("TERVO_ALEATORIO_REPETIR");
        if (!repetir.isEmpty()) {
            QFile f(repetir);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(repetir));
            std::vector<Evento> ev;
            for (const QString& l : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts))
                if (auto e = Evento::DeLinha(l)) ev.push_back(*e);
            if (qEnvironmentVariableIsSet("TERVO_ALEATORIO_REDUZIR")) return ReduzirQuebra(repetir, ev);
            Macaco m;
            const Macaco::Resultado r = m.Executar(0, 0, &ev);
            QVERIFY2(r.falha.isEmpty(), qPrintable(r.falha));
            return;
        }
        Macaco m;
        const Macaco::Resultado r = m.Executar(semente, Ambiente("TERVO_ALEATORIO_PASSOS", 800), nullptr);
        eventos_ += static_cast<qint64>(r.eventos.size());
        janelas_.unite(r.janelas);
        if (!r.falha.isEmpty()) {
            Relatar(semente, r);
            QFAIL(qPrintable(QStringLiteral("semente %1: %2").arg(semente).arg(r.falha)));
        }
        ++sementesLimpas_;
    }

    // Esc fecha a memória de cálculo e o passo seguinte, Sair, roda ainda no laço do exec()
    // dela: o programa só recomeça com a pilha de volta ao laço de fora. Antes, a janela
    // principal era destruída com o diálogo debaixo do próprio exec() (uso depois de liberar,
    // que quebrava às vezes no Release e sempre sob os sanitizers).
    void sairLogoDepoisDeFecharUmDialogo() {
        const char* const linhas[] = {
            "k\tFprincipal\t\t16777217\t1\t", // Tab: a tela de começo aparece depois do primeiro passo
            "c\tFcomeco\tButton1\t0\t1\t",
            "m\tFprincipal\tAbrir1\t0\t3\t", // esta semente abre um dos exemplos
            "c\tFprincipal\tToolBar1/Tmem\t0\t1\t",
            "k\tTFMemoria\t\t16777216\t1\t", // Esc
            "c\tFprincipal\tToolBar1/Tsai\t0\t1\t",
        };
        std::vector<Evento> ev;
        for (const char* l : linhas)
            if (auto e = Evento::DeLinha(QString::fromUtf8(l))) ev.push_back(*e);
        QCOMPARE(ev.size(), std::size(linhas));
        Macaco m;
        const Macaco::Resultado r = m.Executar(0, 0, &ev);
        QVERIFY2(r.falha.isEmpty(), qPrintable(r.falha));
        QVERIFY2(r.reiniciosAdiados == 1, "Sair não rodou no laço da memória de cálculo recém-fechada");
        QCOMPARE(r.reinicios, 1);
    }

    void cleanupTestCase() {
        if (eventos_ == 0) return;
        QStringList vistas(janelas_.begin(), janelas_.end());
        vistas.sort();
        qInfo().noquote() << QStringLiteral("%1 eventos, %2 sementes sem falha; %3 prévias e %4 desfazer e "
                                            "refazer conferidos; janelas alcançadas: %5")
                                 .arg(eventos_)
                                 .arg(sementesLimpas_)
                                 .arg(previasConferidas)
                                 .arg(desfazerConferidos)
                                 .arg(vistas.join(", "));
    }
};

QTEST_MAIN(UsoAleatorio)
#include "UsoAleatorio.moc"
