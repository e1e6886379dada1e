#pragma once
// O tipo de sobrecarga pelo código de três letras que o arquivo guarda e os diálogos mostram:
// "NAO" (sem sobrecarga), "DIS" (carga distribuída), "R30" e "R45" (veículos classe 30 e 45)
// e "RET" (veículo de eixo triplo). Um código que não seja nenhum desses (só de um arquivo
// danificado ou de um teste) é guardado como veio: a conferência antes das cargas o recusa.
#include <iosfwd>
#include <string>
#include <string_view>

namespace tervo {

enum class TSobrecarga { nenhuma, distribuida, classe30, classe45, eixoTriplo, desconhecida };

class TTipoSobrecarga {
  public:
    TTipoSobrecarga() = default;
    TTipoSobrecarga(const char* codigo) : codigo_(codigo) {}
    TTipoSobrecarga(std::string codigo) : codigo_(std::move(codigo)) {}

    const std::string& codigo() const { return codigo_; }
    operator const std::string&() const { return codigo_; }
    TSobrecarga tipo() const;

    bool nenhuma() const { return tipo() == TSobrecarga::nenhuma; }
    bool distribuida() const { return tipo() == TSobrecarga::distribuida; }
    // Classe 30 ou 45: os veículos que limitam a inclinação do aterro.
    bool classe30ou45() const { return tipo() == TSobrecarga::classe30 || tipo() == TSobrecarga::classe45; }
    bool veiculo() const { return classe30ou45() || tipo() == TSobrecarga::eixoTriplo; }
    bool conhecido() const { return tipo() != TSobrecarga::desconhecida; }

    bool operator==(const TTipoSobrecarga&) const = default;
    friend bool operator==(const TTipoSobrecarga& t, const std::string& codigo) {
        return t.codigo_ == codigo;
    }
    friend bool operator==(const TTipoSobrecarga& t, const char* codigo) { return t.codigo_ == codigo; }

  private:
    std::string codigo_ = "NAO";
};

std::ostream& operator<<(std::ostream& saida, const TTipoSobrecarga& t);

} // namespace tervo
