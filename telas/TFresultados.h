#pragma once
// "Resumo do Dimensionamento": as telas e barras dos seis grupos de armadura, que o usuário
// pode trocar. As dez listas espelham ctx.escolhas; trocar uma tela redimensiona na hora e
// trocar uma barra reverifica a fissuração na hora.
#include <QStringList>
#include <array>

#include "telas/Contexto.h"
#include "telas/DialogoEntrada.h"

class QComboBox;
class QLabel;

namespace tervo {

class TFresultados : public DialogoConfirmavel {
    Q_OBJECT
  public:
    explicit TFresultados(TContexto& ctx, QWidget* pai = nullptr);

    // As dez seleções na ordem CTelFE, CTelFI, CTelBE, CTelBI, CBarFE ... CBarBI.
    using TSelecoes = std::array<int, 10>;
    TSelecoes Selecoes() const;
    const TSelecoes& selecaoInicial() const { return selecaoInicial_; }
    const std::array<int, 7>& barrasAceitas() const { return barrasAceitas_; }

    // A marca em vermelho ao pé do diálogo ("NÃO ATENDE: ..."), refeita a cada troca.
    QString marca() const;
    // No modo da NBR 6118, as linhas que governam os grupos (texto simples, uma por grupo,
    // "NÃO ATENDE" nas que uma troca fez falhar); vazio no modo padrão.
    QString linhasQueGovernam() const;

  signals:
    // Confirmado com alguma das dez seleções diferente da abertura.
    void salvarHabilitado();
    // Fechado (por qualquer caminho) depois de alguma troca de tela ou de barra: a armadura
    // que fica precisa ser verificada de novo.
    void armaduraAlterada();

  protected:
    void aoMostrar() override;
    bool aoFechar(bool confirmou) override;

  private:
    QComboBox* CriarLista(const char* nome, int largura, bool tela);
    void CarregarFigura();
    void PreencherTelas();
    void PreencherBarras();
    void SincronizarBarras();
    void Redimensionar();
    void TelaAlterada(int qual, int indice);
    void BarraAlterada(int grupo, int indice);
    // A cortante e a fissuração da armadura atual, como o Calcular as faria, na marca.
    void Reverificar();
    void AtualizarMarca();

    TContexto& ctx_;
    QLabel* figura_ = nullptr;
    std::array<QComboBox*, 4> tela_{};  // CTelFE, CTelFI, CTelBE, CTelBI
    std::array<QComboBox*, 7> barra_{}; // [grupo 1..6]: CBarFE ... CBarBI
    QLabel* marca_ = nullptr;
    // No modo da NBR 6118: a linha que governa cada grupo, entre a nota e a marca.
    QLabel* governa_ = nullptr;
    QWidget *confirma_ = nullptr, *cancela_ = nullptr;
    QStringList linhasGovernam_;
    bool alterado_ = false; // alguma troca nesta abertura
    TSelecoes selecaoInicial_{};
    std::array<int, 7> barrasAceitas_{};
};

} // namespace tervo
