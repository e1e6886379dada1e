#pragma once
// Como o cálculo fala com quem o acompanha: a janela de progresso mostra e espera; os
// testes e a ferramenta de lote registram e não esperam.
#include <string_view>

namespace tervo {

struct Progresso {
    virtual ~Progresso() = default;
    // Acrescenta uma linha à lista de mensagens e redesenha.
    virtual void mensagem(std::string_view texto) = 0;
    // A mensagem que anuncia uma etapa do cálculo; mostrada como qualquer outra (quem
    // registra o resultado a separa dos motivos pela origem, nunca pelo texto).
    virtual void etapa(std::string_view texto) { mensagem(texto); }
    // Redesenha sem mensagem.
    virtual void atualizar() {}
    // Pausa bloqueante (500 ms após cada mensagem do cálculo).
    virtual void pausar(int ms) = 0;
};

// Progresso que não mostra nem espera.
struct ProgressoMudo : Progresso {
    void mensagem(std::string_view) override {}
    void pausar(int) override {}
};

} // namespace tervo
