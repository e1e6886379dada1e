/*
 * Turns the stored code into its enum value by exact comparison at each call, and prints the code
 * unchanged.
 */
#include "calculo/Sobrecarga.h"

#include <ostream>

namespace tervo {

TSobrecarga TTipoSobrecarga::tipo() const {
    if (codigo_ == "NAO") return TSobrecarga::nenhuma;
    if (codigo_ == "DIS") return TSobrecarga::distribuida;
    if (codigo_ == "R30") return TSobrecarga::classe30;
    if (codigo_ == "R45") return TSobrecarga::classe45;
    if (codigo_ == "RET") return TSobrecarga::eixoTriplo;
    // Case matters: "dis" or an empty code ends here.
    return TSobrecarga::desconhecida;
}

std::ostream& operator<<(std::ostream& saida, const TTipoSobrecarga& t) {
    return saida << t.codigo();
}

} // namespace tervo
