/*
 * Turns raw project fields and contacts into the finished texts that identify a document.
 * MontarIdentificacao trims each text, puts separators only between parts that exist, and settles
 * the revision before the description and the code, since both derive from it. Nothing is kept
 * between calls: the result depends on the arguments alone.
 */
#include "calculo/Identificacao.h"

#include <algorithm>
#include <cctype>

namespace tervo {

namespace {

// A text made only of these four blanks returns before the second search, which therefore always
// finds a character and gives a length of at least 1.
std::string Aparado(const std::string& s) {
    const size_t i = s.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return {};
    const size_t f = s.find_last_not_of(" \t\r\n");
    return s.substr(i, f - i + 1);
}

// "Cidade – UF", só o que existir.
std::string CidadeUf(const std::string& cidade, const std::string& estado) {
    const std::string c = Aparado(cidade), e = Aparado(estado);
    if (c.empty()) return e;
    if (e.empty()) return c;
    return c + " – " + e;
}

} // namespace

// Tests the fields as they stand, without trimming: a field holding only spaces would count as
// filled. MontarIdentificacao stores both already trimmed.
std::string TIdentificacao::LocalEData() const {
    if (local.empty()) return data;
    if (data.empty()) return local;
    return local + ", " + data;
}

std::string NomeDoProjeto(const std::string& arquivo) {
    std::string nome = arquivo;
    const size_t barra = nome.find_last_of("/\\");
    if (barra != std::string::npos) nome = nome.substr(barra + 1);
    // The strict test keeps a file called just ".tvo" from losing its whole name. Lower-casing a
    // copy lets "obras/Canal.TVO" give "Canal" with its capital intact.
    if (nome.size() > 4) {
        std::string ext = nome.substr(nome.size() - 4);
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (ext == ".tvo") nome.resize(nome.size() - 4);
    }
    nome = Aparado(nome);
    return nome.empty() ? "Projeto sem nome" : nome;
}

std::string CodigoDocumento(const std::string& nome, const std::string& revisao) {
    return nome + "-R" + (Aparado(revisao).empty() ? std::string("0") : Aparado(revisao));
}

std::string DescricaoDaRevisao(const std::string& revisao, const std::string& descricao) {
    const std::string d = Aparado(descricao);
    if (!d.empty()) return d;
    const std::string r = Aparado(revisao);
    return r.empty() || r == "0" ? "Emissão inicial" : "Revisão " + r;
}

TIdentificacao MontarIdentificacao(const TProjeto& projeto, const TContato& fabricante,
                                   const TContato& projetista, const std::string& arquivo,
                                   const std::string& data, const std::string& revisao) {
    TIdentificacao id;
    id.emitente = Aparado(fabricante.nome);
    id.emitenteLocal = CidadeUf(fabricante.cidade, fabricante.estado);
    id.projetista = Aparado(projetista.nome);
    id.crea = Aparado(projetista.documento);
    id.cliente = Aparado(projeto.cliente.nome);
    const TObra& o = projeto.obra;
    id.obra = Aparado(o.servicos);
    std::string endereco = Aparado(o.endereco);
    // After a street, number 120 gives "Rua X, 120"; without one the text opens with "nº 120", so
    // no separator comes first.
    if (!Aparado(o.numero).empty()) endereco += (endereco.empty() ? "nº " : ", ") + Aparado(o.numero);
    if (!Aparado(o.bairro).empty())
        endereco += (endereco.empty() ? "" : " – ") + std::string("Bairro: ") + Aparado(o.bairro);
    if (!Aparado(o.cep).empty())
        endereco += (endereco.empty() ? "" : " – ") + std::string("CEP: ") + Aparado(o.cep);
    id.endereco = endereco;
    id.cidade = CidadeUf(o.cidade, o.estado);
    id.local = !id.cidade.empty() ? id.cidade : CidadeUf(projetista.cidade, projetista.estado);
    id.data = Aparado(data);
    id.nome = NomeDoProjeto(arquivo);
    // A revisão dada por quem chama vale sobre a do projeto (a descrição do projeto só vale
    // com a revisão dele).
    const bool doProjeto = Aparado(revisao).empty();
    const std::string rev = doProjeto ? Aparado(projeto.revisao) : Aparado(revisao);
    // Filled in before the two calls below, so a blank revision reaches them as "0" and the
    // description and code agree.
    id.revisao = rev.empty() ? "0" : rev;
    id.descricaoRevisao = DescricaoDaRevisao(id.revisao, doProjeto ? projeto.descricaoRevisao : "");
    id.codigo = CodigoDocumento(id.nome, id.revisao);
    return id;
}

} // namespace tervo
