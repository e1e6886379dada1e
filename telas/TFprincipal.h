#pragma once
// A janela principal: menus, barra de ferramentas, as duas faixas de desenho e as regras
// que habilitam os comandos, do projeto vazio aos resultados. Possui o projeto atual (no
// contexto) e todos os diálogos, criados uma vez na partida.
#include <QMainWindow>
#include <QString>
#include <map>
#include <memory>

#include "telas/Contexto.h"

class QAction;
class QButtonGroup;
class QUndoStack;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace tervo {

class TArquivosRecentes;
class TFajuda;
class TFarmadura;
class TFcalcular;
class TFcadastro;
class TFcliente;
class TFcomeco;
class TFcores;
class TFcriterio;
class TFcusto;
class TFfabricante;
class TFgeometria;
class TFinstalacao;
class TFnorma;
class TFobra;
class TFprogramador;
class TFprojetista;
class TFMemoria;
class TFRelatorio;
class TFresultados;
class TFsobre;
class TFsobrecarga;
class TImagem;
class TPainelDiagramas;

extern const char* const versao;          // "2.4"
extern const char* const tituloPrincipal; // "Programa para cálculo de esforços e dimensionamento de canais"

// O que desfazer e refazer trocam: os dados do projeto e as escolhas de armadura.
struct TEstadoProjeto {
    TProjeto projeto;
    TEscolhas escolhas;
};

// O que a mudança desfeita (ou refeita) faz com os resultados, como a mudança fez.
enum class TEfeitoMudanca {
    remalhar,  // geometria e critérios: malha nova, resultados inválidos
    invalidar, // solo, sobrecarga, içamento: resultados inválidos
    dados,     // obra, cliente, custo: só os dados, os resultados ficam
    armaduras, // resumo do dimensionamento: as escolhas, verificadas de novo
};

class TFprincipal : public QMainWindow {
    Q_OBJECT
  public:
    explicit TFprincipal(TContexto& ctx, QWidget* pai = nullptr);
    ~TFprincipal() override;

    // Partida: as janelas 2 a 20 da sequência de carga (a 1 é esta), uma por passo.
    static constexpr int nJanelas = 20;
    static const char* MensagemCarga(int passo);
    void CriarJanela(int passo);
    void CriarJanelas(); // todas, em ordem (testes e ferramentas)

    // Passos de habilitação dos comandos.
    void HabilitarEntradas();
    // Os resultados deixam de valer (na sessão) e somem da janela.
    void InvalidarResultados();
    // Só a janela: os resultados somem e os comandos deles ficam desabilitados.
    void LimparResultados();
    // Os comandos dos resultados, enquanto a sessão diz que eles valem.
    void HabilitarResultados();
    void ReiniciarComandos();

    // Nova malha da seção atual: desenho, entradas habilitadas, resultados invalidados.
    void Remalhar();
    void AjustarLayout();
    void CarregarConfiguracoes();
    void GravarConfiguracoes();
    // Tamanho, posição e última pasta (config/Janela.ini); GravarJanela devolve a falha.
    void CarregarJanela();
    QString GravarJanela() const;
    QString CaminhoJanela() const;
    void AplicarCores();

    // Comandos.
    void TnovClick();
    void TabrClick();
    void TsavClick();
    void TSavc1Click();
    void TsaiClick();
    void TcalculadoraClick();
    void TcalClick();
    // O comando Calcular no modo dado: o normal mostra a janela de progresso (modal); o
    // silencioso só a análise e a área mínima, sem ela.
    void Calcular(TModoCalculo modo);
    void TdesClick();
    void TnorClick();
    void TcorClick();
    void TmomClick();
    void TmemClick();
    // A armadura atual verificada de novo (cortante e fissuração, sem trocar escolhas), com
    // o resultado registrado para a memória e as marcas refeitas.
    void VerificarArmaduraAtual();
    // As marcas em vermelho dos resultados que não atendem: título dos diagramas, resumo,
    // barra de estado. Devolve o texto (vazio: tudo atende, ou sem resultados).
    QString AtualizarMarcas();

    // Desfazer e refazer (menu Editar, Ctrl+Z e Ctrl+Shift+Z): cada confirmação que mudou
    // os dados do projeto é um passo, com o nome do diálogo ("Desfazer Geometria").
    QUndoStack* pilhaDesfazer() const { return desfazer_; }
    // Põe o projeto e as escolhas num estado da pilha, com o efeito da mudança.
    void AplicarEstado(const TEstadoProjeto& estado, TEfeitoMudanca efeito);

    // Arquivos › Exemplos: os projetos de exemplo instalados com o programa (a pasta
    // exemplos/ da pasta de trabalho, ou share/tervo/exemplos ao lado do executável).
    QStringList Exemplos() const;
    void AbrirExemplo(const QString& caminho);
    // A última pasta de um projeto aberto ou gravado (lembrada entre execuções).
    const QString& ultimaPasta() const { return ultimaPasta_; }

    QString TextoEstado() const;
    // A linha da verificação NBR 6118:2014 na barra de estado (vazia sem resultados).
    QString TextoStatusNorma() const;
    const QString& nomeArquivo() const { return nomeArquivo_; }

    // Alterações não salvas: "Salvar as alterações?" com Sim, Não e Cancelar. true quando
    // a operação pode seguir (nada a salvar, Não, ou Sim e a gravação deu certo).
    bool ConfirmarDescarte();
    // O manual do usuário (F1 e o botão do Sobre).
    void AbrirAjuda();
    TFajuda* ajuda() const { return ajuda_; }
    TArquivosRecentes* recentes() const { return recentes_; }

  protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

  private:
    struct TComando {
        QToolButton* botao = nullptr;
        QAction* item = nullptr;
    };
    void CriarComandos();
    void CriarPaineis();
    TComando& Comando(const QString& nome);
    void Habilitar(const QString& nome, bool habilitado);
    void SoltarDiagramas();
    void PressionarDiagrama(const QString& nome);
    void DesenharSecao();
    void MostrarDiagramaEsforco(const QString& botao, int grandeza);
    void AbrirDialogo(QWidget* dialogo);
    // Um passo na pilha de desfazer: do estado de quando o diálogo abriu ao de agora.
    void RegistrarMudanca(const QString& nome, TEfeitoMudanca efeito);
    void HabilitarSalvar();

    // Arquivos de projeto.
    QString PastaArquivos() const;
    // Onde Abrir e Salvar como começam: a última pasta usada, se ainda existe; senão Arquivos.
    QString PastaDeTrabalho() const;
    void SalvarComo();
    bool GravarProjeto(const QString& caminho);
    void LerProjeto(const QString& caminho);
    bool ConfirmarSubstituicao(const QString& caminho);
    // A legenda com o nome do arquivo (vazio depois de Novo) e a marca [*] de alterado.
    void DefinirLegenda(const QString& arquivo);
    void AbrirRecente(const QString& caminho);

    TContexto& ctx_;
    std::map<QString, TComando> comandos_;
    QButtonGroup* grupoDiagramas_ = nullptr;
    QWidget *Ppri_ = nullptr, *Psup_ = nullptr, *Pinf_ = nullptr;
    QWidget *Pesq_s_ = nullptr, *Pdir_s_ = nullptr, *Pesq_i_ = nullptr, *Pdir_i_ = nullptr;
    TImagem *Image1_ = nullptr, *Image2_ = nullptr;
    TPainelDiagramas* Pmeio_ = nullptr;
    QString nomeArquivo_; // o nome do diálogo de salvar: vazio depois de Novo
    bool configuracoesCarregadas_ = false;

    // Janelas da partida.
    // Modal para a principal, como os diálogos: nunca fica escondida atrás dela.
    TFcalcular* calcular_ = nullptr;
    TFprogramador* programador_ = nullptr;
    TFgeometria* geometria_ = nullptr;
    TFsobre* sobre_ = nullptr;
    TFcriterio* criterio_ = nullptr;
    TFcores* cores_ = nullptr;
    TFcadastro* cadastro_ = nullptr;
    TFobra* obra_ = nullptr;
    TFcliente* cliente_ = nullptr;
    TFfabricante* fabricante_ = nullptr;
    TFcomeco* comeco_ = nullptr;
    TFarmadura* armadura_ = nullptr;
    TFinstalacao* instalacao_ = nullptr;
    TFresultados* resultados_ = nullptr;
    TFRelatorio* relatorio_ = nullptr;
    TFajuda* ajuda_ = nullptr;
    TArquivosRecentes* recentes_ = nullptr;
    TFMemoria* memoria_ = nullptr;
    TFcusto* custo_ = nullptr;
    TFsobrecarga* sobrecarga_ = nullptr;
    TFprojetista* projetista_ = nullptr;
    TFnorma* norma_ = nullptr; // criada na primeira abertura
    QLabel* statusNorma_ = nullptr;
    QUndoStack* desfazer_ = nullptr;
    QMenu* menuExemplos_ = nullptr;
    QString ultimaPasta_;
    TEstadoProjeto antesDoDialogo_; // o projeto quando o último diálogo abriu
    bool aplicandoEstado_ = false;  // desfazendo ou refazendo: nada vai para a pilha
};

} // namespace tervo
