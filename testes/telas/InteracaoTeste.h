#pragma once
// Interação dos testes: registra mensagens e perguntas, responde com o que o teste
// programou e nunca espera.
#include <QStringList>
#include <deque>

#include "telas/Interacao.h"

namespace tervo {

class InteracaoTeste : public Interacao {
  public:
    QStringList mensagens;        // caixas de informação, em ordem
    QStringList perguntas;        // perguntas Sim/Não, em ordem
    std::deque<bool> respostas;   // próximas respostas (Sim quando acabar)
    std::deque<QString> arquivos; // próximos nomes de arquivo ("" = cancelar)
    std::deque<std::optional<QColor>> cores;
    QStringList programas; // programas iniciados
    QList<QUrl> enderecos;
    int pausasMs = 0;

    void informar(QWidget*, const QString& texto) override { mensagens << texto; }
    bool perguntar(QWidget*, const QString& texto) override {
        perguntas << texto;
        if (respostas.empty()) return true;
        bool r = respostas.front();
        respostas.pop_front();
        return r;
    }
    // Perguntas Sim/Não/Cancelar e as próximas respostas (Não quando acabar: seguir sem
    // gravar, como os testes que não programam respostas esperam).
    QStringList perguntasComCancelar;
    std::deque<std::optional<bool>> respostasComCancelar;
    std::optional<bool> perguntarComCancelar(QWidget*, const QString& texto) override {
        perguntasComCancelar << texto;
        if (respostasComCancelar.empty()) return false;
        const std::optional<bool> r = respostasComCancelar.front();
        respostasComCancelar.pop_front();
        return r;
    }
    void pausar(int ms) override { pausasMs += ms; }
    QString arquivoParaAbrir(QWidget*, const QString&, const QString&, const QString&) override {
        return proximoArquivo();
    }
    QString arquivoParaSalvar(QWidget*, const QString&, const QString& inicial, const QString&,
                              const QString&) override {
        caminhosIniciais << inicial;
        return proximoArquivo();
    }
    std::optional<QColor> escolherCor(QWidget*, const QColor&) override {
        if (cores.empty()) return std::nullopt;
        auto c = cores.front();
        cores.pop_front();
        return c;
    }
    bool iniciarPrograma(const QString& programa, const QStringList&) override {
        programas << programa;
        return true;
    }
    bool abrirEndereco(const QUrl& url) override {
        enderecos << url;
        return true;
    }
    QStringList caminhosIniciais;
    // Próximos tamanhos de imagem (nullopt = cancelar; o inicial quando acabar).
    std::deque<std::optional<QSize>> tamanhos;
    std::optional<QSize> pedirTamanho(QWidget*, const QString&, QSize inicial) override {
        if (tamanhos.empty()) return inicial;
        auto t = tamanhos.front();
        tamanhos.pop_front();
        return t;
    }

  private:
    QString proximoArquivo() {
        if (arquivos.empty()) return {};
        QString a = arquivos.front();
        arquivos.pop_front();
        return a;
    }
};

} // namespace tervo
