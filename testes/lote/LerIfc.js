// Leitor independente do IFC gravado pelo Tervo (web-ifc sob Node): imprime o esquema, as
// posições (itens e comprimento das diretrizes), o volume da malha do sólido da peça e os
// valores dos conjuntos de propriedades e de quantidades, uma linha "caminho<TAB>valor" por
// valor (caminho como "posicoes/N2/itens").
// Uso: node LerIfc.js PASTA_NODE ARQ.ifc
const path = require('path');
const fs = require('fs');
const WebIFC = require(path.join(process.argv[2], 'node_modules', 'web-ifc', 'web-ifc-api-node.js'));

function valor(x) {
    return x && typeof x === 'object' && 'value' in x ? x.value : x;
}

async function main() {
    const api = new WebIFC.IfcAPI();
    await api.Init();
    const modelo = api.OpenModel(new Uint8Array(fs.readFileSync(process.argv[3])));
    const r = { esquema: api.GetModelSchema(modelo), posicoes: {}, telas: {}, conjuntos: {}, guids: [] };
    const linhas = (tipo) => {
        const v = api.GetLineIDsWithType(modelo, tipo);
        const ids = [];
        for (let i = 0; i < v.size(); ++i) ids.push(v.get(i));
        return ids;
    };
    const linha = (id) => api.GetLine(modelo, id, false);
    // Comprimento de uma poligonal 3D.
    const comprimento = (poli) => {
        let L = 0;
        const p = poli.Points.map((x) => linha(valor(x)).Coordinates.map(valor));
        for (let k = 1; k < p.length; ++k) L += Math.hypot(p[k][0] - p[k - 1][0], p[k][1] - p[k - 1][1], p[k][2] - p[k - 1][2]);
        return L;
    };
    const itensDe = (produto) => {
        const forma = linha(valor(produto.Representation));
        const rep = linha(valor(forma.Representations[0]));
        const itens = rep.Items.map((i) => linha(valor(i)));
        const mapas = new Map();
        for (const item of itens) {
            const id = valor(item.MappingSource);
            mapas.set(id, (mapas.get(id) || 0) + 1);
        }
        const diretrizes = [];
        for (const [id, n] of mapas) {
            const mapa = linha(id);
            const disco = linha(valor(linha(valor(mapa.MappedRepresentation)).Items[0]));
            diretrizes.push({ itens: n, comprimento: comprimento(linha(valor(disco.Directrix))), raio: valor(disco.Radius) });
        }
        return { tipo: rep.RepresentationType && valor(rep.RepresentationType), itens: itens.length, diretrizes };
    };
    for (const id of linhas(WebIFC.IFCREINFORCINGBAR)) {
        const b = linha(id);
        r.guids.push(valor(b.GlobalId));
        const tag = valor(b.Tag);
        r.posicoes[tag] = Object.assign(itensDe(b), {
            aco: valor(b.SteelGrade), diametro: valor(b.NominalDiameter), comprimento: valor(b.BarLength),
        });
    }
    for (const id of linhas(WebIFC.IFCREINFORCINGMESH)) {
        const t = linha(id);
        r.guids.push(valor(t.GlobalId));
        const tag = valor(t.Tag);
        (r.telas[tag] = r.telas[tag] || []).push(Object.assign(itensDe(t), {
            comprimento: valor(t.MeshLength), largura: valor(t.MeshWidth),
            espacamentoLong: valor(t.LongitudinalBarSpacing), espacamentoTransv: valor(t.TransverseBarSpacing),
        }));
    }
    // Conjuntos de propriedades e de quantidades, pelo nome.
    for (const id of linhas(WebIFC.IFCPROPERTYSET)) {
        const ps = linha(id);
        const c = (r.conjuntos[valor(ps.Name)] = r.conjuntos[valor(ps.Name)] || {});
        for (const p of ps.HasProperties) {
            const pv = linha(valor(p));
            c[valor(pv.Name)] = valor(pv.NominalValue);
        }
    }
    for (const id of linhas(WebIFC.IFCELEMENTQUANTITY)) {
        const q = linha(id);
        if (valor(q.Name) !== 'Tervo_Levantamento') continue;
        const c = (r.conjuntos['Tervo_Levantamento'] = {});
        for (const x of q.Quantities) {
            const qq = linha(valor(x));
            c[valor(qq.Name)] = valor(qq.VolumeValue !== undefined ? qq.VolumeValue : qq.WeightValue);
        }
    }
    const segmentos = linhas(WebIFC.IFCPIPESEGMENT);
    r.segmentos = segmentos.length;
    r.tipoSegmento = segmentos.length ? valor(linha(segmentos[0]).PredefinedType) : null;
    for (const tipo of [WebIFC.IFCPROJECT, WebIFC.IFCSITE, WebIFC.IFCPIPESEGMENT]) for (const id of linhas(tipo)) r.guids.push(valor(linha(id).GlobalId));
    // O volume da malha do sólido (teorema da divergência sobre os triângulos).
    r.volume = 0;
    const idPeca = segmentos[0];
    api.StreamAllMeshes(modelo, (malha) => {
        if (malha.expressID !== idPeca) return;
        const g = malha.geometries;
        for (let i = 0; i < g.size(); ++i) {
            const pg = g.get(i);
            const geo = api.GetGeometry(modelo, pg.geometryExpressID);
            const v = api.GetVertexArray(geo.GetVertexData(), geo.GetVertexDataSize());
            const ix = api.GetIndexArray(geo.GetIndexData(), geo.GetIndexDataSize());
            const m = pg.flatTransformation;
            const P = (k) => {
                const x = v[6 * k], y = v[6 * k + 1], z = v[6 * k + 2];
                return [m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13], m[2] * x + m[6] * y + m[10] * z + m[14]];
            };
            for (let t = 0; t < ix.length; t += 3) {
                const a = P(ix[t]), b = P(ix[t + 1]), c = P(ix[t + 2]);
                r.volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6;
            }
        }
    });
    r.volume = Math.abs(r.volume);
    api.CloseModel(modelo);
    const saida = [];
    const achatar = (x, caminho) => {
        if (x !== null && typeof x === 'object') {
            for (const k of Object.keys(x)) achatar(x[k], caminho ? caminho + '/' + k : k);
        } else {
            saida.push(caminho + '\t' + String(x));
        }
    };
    achatar(r, '');
    process.stdout.write(saida.join('\n') + '\n');
}

main().catch((e) => {
    process.stderr.write(String(e && e.stack ? e.stack : e) + '\n');
    process.exit(1);
});
