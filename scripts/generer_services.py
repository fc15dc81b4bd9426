#!/usr/bin/env python3
"""Turns one declaration file of remotely callable interfaces (Module.services) into the C++
module Module.h / Module.cpp: each interface with its GUID, its description builder, its proxy
(every method hands its index and the addresses of its arguments to one handler) and its
dispatch onto a real implementation, and DeclarerServicesModule(), which registers them.

    generer_services.py DECLARATIONS.services DOSSIER_SORTIE CHEMIN_INCLUSION

CHEMIN_INCLUSION is the folder of the module as includes name it ("CommunProduits/Serialisation").
The syntax is described in docs/ARCHITECTURE.md. Only the Python 3 standard library is used.
"""

import os
import re
import sys


class ErreurDeclaration(Exception):
    pass


RE_INCLURE = re.compile(r'^inclure\s+"([^"]+)"$')
RE_INTERFACE = re.compile(
    r'^interface\s+(\w+)\s*(?::\s*(\w+))?\s*(\{[0-9A-Fa-f-]{36}\})\s*(?:autorisations\s+(0x[0-9A-Fa-f]+|\d+))?$')
RE_METHODE = re.compile(
    r'^(function|procedure)\s+(\w+)\s*(?:\((.*)\))?\s*(?::\s*([^;]+?))?\s*(?:autorisations\s+(0x[0-9A-Fa-f]+|\d+))?\s*;$')
RE_PARAMETRE = re.compile(r'^(rappel\s+)?(?:(const|var|out)\s+)?(\w+)\s*:(?!:)\s*(.+)$')
# A callback parameter holds an interface that the callee calls back later: it travels as a call
# number of the passing side, never as an object.
RE_RAPPEL = re.compile(r'^IPtr<\s*(\w+)\s*>$')
RE_TABLEAU_OUVERT = re.compile(r'^array\s+of\s+(.+)$')

# Types that C++ spells as another (TDateTime is a double) but that have their own descriptor,
# hence their own serialiser bound to that descriptor: a parameter of such a type is described by
# its descriptor, not by the one of the C++ type it stands on.
DESCRIPTEURS_DISTINCTS = {
    'TDateTime': 'TTypeInfoDateTime',
}


def descripteur(type_cpp):
    if type_cpp in DESCRIPTEURS_DISTINCTS:
        return '%s::Get()' % DESCRIPTEURS_DISTINCTS[type_cpp]
    return 'TypeInfoSerialisable<%s>()' % type_cpp


class Parametre:
    def __init__(self, mode, nom, type_cpp, tableau_ouvert):
        self.mode = mode            # '', 'const', 'var', 'out'
        self.nom = nom
        self.type_cpp = type_cpp    # the C++ type of the value (std::vector<T> for an open array)
        self.tableau_ouvert = tableau_ouvert
        self.element = None
        self.rappel = None          # the interface called back, for a callback parameter

    def declaration(self):
        if self.mode == 'const' or self.tableau_ouvert and self.mode == '':
            return 'const %s& %s' % (self.type_cpp, self.nom)
        if self.mode in ('var', 'out'):
            return '%s& %s' % (self.type_cpp, self.nom)
        return '%s %s' % (self.type_cpp, self.nom)

    def drapeaux(self):
        return {'': 'TParamFlags{}', 'const': 'TParamFlags{pfConst}', 'var': 'TParamFlags{pfVar}',
                'out': 'TParamFlags{pfOut}'}[self.mode]


class Methode:
    def __init__(self, nom, parametres, resultat, autorisations):
        self.nom = nom
        self.parametres = parametres
        self.resultat = resultat
        self.autorisations = autorisations


class Interface:
    def __init__(self, nom, parent, guid, autorisations):
        self.nom = nom
        self.parent = parent
        self.guid = guid.upper()
        self.autorisations = autorisations
        self.methodes = []


def lire_parametres(texte, ligne):
    parametres = []
    if texte is None or not texte.strip():
        return parametres
    for morceau in texte.split(';'):
        morceau = morceau.strip()
        m = RE_PARAMETRE.match(morceau)
        if not m:
            raise ErreurDeclaration('ligne %d : paramètre illisible « %s »' % (ligne, morceau))
        rappel, mode, nom, type_texte = m.group(1), m.group(2) or '', m.group(3), m.group(4).strip()
        if rappel:
            r = RE_RAPPEL.match(type_texte)
            if not r or mode in ('var', 'out'):
                raise ErreurDeclaration('ligne %d : un paramètre de rappel est une interface passée en entrée '
                                        '(IPtr<I>), pas « %s »' % (ligne, morceau))
        ouvert = RE_TABLEAU_OUVERT.match(type_texte)
        if ouvert:
            element = ouvert.group(1).strip()
            p = Parametre(mode, nom, 'std::vector<%s>' % element, True)
            p.element = element
        else:
            p = Parametre(mode, nom, type_texte, False)
            if rappel:
                p.rappel = r.group(1)
        if any(q.nom == nom for q in parametres):
            raise ErreurDeclaration('ligne %d : paramètre %s déclaré deux fois' % (ligne, nom))
        parametres.append(p)
    return parametres


def lire_declarations(chemin):
    inclusions, interfaces = [], []
    courante = None
    with open(chemin, encoding='utf-8') as f:
        for numero, brute in enumerate(f, 1):
            ligne = brute.split('#', 1)[0].strip()
            if not ligne:
                continue
            m = RE_INCLURE.match(ligne)
            if m and courante is None:
                inclusions.append(m.group(1))
                continue
            m = RE_INTERFACE.match(ligne)
            if m and courante is None:
                parent = m.group(2) or 'IInterface'
                if parent != 'IInterface' and not any(i.nom == parent for i in interfaces):
                    raise ErreurDeclaration('ligne %d : interface parente %s inconnue (elle doit être déclarée plus haut '
                                            'dans le même fichier)' % (numero, parent))
                courante = Interface(m.group(1), parent, m.group(3), int(m.group(4) or '0', 0))
                continue
            if ligne == 'fin' and courante is not None:
                interfaces.append(courante)
                courante = None
                continue
            m = RE_METHODE.match(ligne)
            if m and courante is not None:
                genre, nom, params, resultat, autorisations = m.groups()
                if (genre == 'function') != (resultat is not None):
                    raise ErreurDeclaration('ligne %d : une function a un résultat, une procedure n\'en a pas' % numero)
                if any(x.nom == nom for x in courante.methodes):
                    raise ErreurDeclaration('ligne %d : méthode %s déclarée deux fois' % (numero, nom))
                courante.methodes.append(Methode(nom, lire_parametres(params, numero),
                                                 resultat.strip() if resultat else None,
                                                 int(autorisations or '0', 0)))
                continue
            raise ErreurDeclaration('ligne %d : déclaration illisible « %s »' % (numero, ligne))
    if courante is not None:
        raise ErreurDeclaration('interface %s sans « fin »' % courante.nom)
    return inclusions, interfaces


def methodes_completes(interface, par_nom):
    """Inherited methods first, then the interface's own: their position + 3 is the wire index."""
    if interface.parent == 'IInterface':
        return list(interface.methodes)
    return methodes_completes(par_nom[interface.parent], par_nom) + list(interface.methodes)


def adresse(p):
    return 'const_cast<void*>(static_cast<const void*>(&%s))' % p.nom


def generer(chemin, dossier_sortie, chemin_inclusion):
    module = os.path.splitext(os.path.basename(chemin))[0]
    inclusions, interfaces = lire_declarations(chemin)
    par_nom = {i.nom: i for i in interfaces}

    h = ['#pragma once',
         '// Generated from %s.services by scripts/generer_services.py: edit the declarations, not this file.' % module,
         '',
         '#include <cstdint>',
         '#include <string>',
         '#include <vector>',
         '',
         '#include "CommunProduits/Serialisation/ConcentrateurDInterface.h"']
    h += ['#include "%s"' % i for i in inclusions]
    h.append('')
    for itf in interfaces:
        h.append('struct %s : %s' % (itf.nom, itf.parent))
        h.append('{')
        h.append('  VN_IID(%s, "%s");' % (itf.nom, itf.guid))
        for m in itf.methodes:
            h.append('  virtual %s %s(%s) = 0;' % (m.resultat or 'void', m.nom,
                                                  ', '.join(p.declaration() for p in m.parametres)))
        h.append('};')
        h.append('')
    h.append('// Registers the interfaces of this module (its start-up action calls it).')
    h.append('void DeclarerServices%s();' % module)
    h.append('')

    c = ['// Generated from %s.services by scripts/generer_services.py: edit the declarations, not this file.' % module,
         '#include "%s/%s.h"' % (chemin_inclusion, module),
         '',
         '#include "CommunProduits/Serialisation/TableauxDynamiques.h"']
    if any(p.rappel for itf in interfaces for m in itf.methodes for p in m.parametres):
        c.append('#include "CommunProduits/Serialisation/SerialisateurParametreCallback.h"')
    c += ['',
         'namespace {',
         '']
    for itf in interfaces:
        methodes = methodes_completes(itf, par_nom)
        n = len(methodes) + 3
        # Description
        c.append('IPtr<IInfoServiceInvocable> Decrire_%s(int32_t AAutorisationsSpeciales)' % itf.nom)
        c.append('{')
        c.append('  TConstructeurInfoService L(%s::IID, "%s", AAutorisationsSpeciales | %d, %d);' % (
            itf.nom, itf.nom, itf.autorisations, n))
        for k, m in enumerate(methodes):
            c.append('  L.Methode(%d, "%s", %d);' % (k + 3, m.nom, m.autorisations))
            if m.resultat:
                c.append('  L.Resultat(%s);' % descripteur(m.resultat))
            for p in m.parametres:
                c.append('  L.Parametre("%s", %s, %s%s);' % (
                    p.nom, p.drapeaux(), descripteur(p.type_cpp), ', true' if p.tableau_ouvert else ''))
        rappels = [(k, (1 if m.resultat else 0) + j, p) for k, m in enumerate(methodes)
                   for j, p in enumerate(m.parametres) if p.rappel]
        if not rappels:
            c.append('  return L.Terminer();')
        else:
            c.append('  IPtr<IInfoServiceInvocable> LInfo = L.Terminer();')
            for k, j, p in rappels:
                c.append('  LInfo->GetMethode(%d)->GetParametre(%d).SetSerialisateur(IPtr<ISerialisateurParametre>(' % (k + 3, j))
                c.append('    Creer<TSerialisateurParametreCallback>(DecrireServiceDeclare(%s::IID))));' % p.rappel)
            c.append('  return LInfo;')
        c.append('}')
        c.append('')
        # Proxy
        c.append('class TConcentrateur_%s final : public %s, public TInterfaceConcentrateur' % (itf.nom, itf.nom))
        c.append('{')
        c.append('public:')
        c.append('  explicit TConcentrateur_%s(TConcentrateurDInterface* AConcentrateur) : FConcentrateur(AConcentrateur) {}' % itf.nom)
        c.append('  IInterface* GetInterface() override { return static_cast<%s*>(this); }' % itf.nom)
        c.append('  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return FConcentrateur->QueryInterfaceConcentrateur(AIID, AObj); }')
        c.append('  int32_t _AddRef() override { return FConcentrateur->AddRefConcentrateur(); }')
        c.append('  int32_t _Release() override { return FConcentrateur->ReleaseConcentrateur(); }')
        for k, m in enumerate(methodes):
            c.append('  %s %s(%s) override' % (m.resultat or 'void', m.nom, ', '.join(p.declaration() for p in m.parametres)))
            c.append('  {')
            adresses = []
            if m.resultat:
                c.append('    %s LResult{};' % m.resultat)
                adresses.append('&LResult')
            adresses += [adresse(p) for p in m.parametres]
            c.append('    void* LArguments[] = {%s};' % ', '.join(adresses or ['nullptr']))
            c.append('    FConcentrateur->TraiterAppel(%d, LArguments);' % (k + 3))
            if m.resultat:
                c.append('    return LResult;')
            c.append('  }')
        c.append('')
        c.append('private:')
        c.append('  TConcentrateurDInterface* FConcentrateur;  // weak: the owner of this proxy')
        c.append('};')
        c.append('')
        c.append('TInterfaceConcentrateur* CreerConcentrateur_%s(TConcentrateurDInterface* AConcentrateur)' % itf.nom)
        c.append('{')
        c.append('  return new TConcentrateur_%s(AConcentrateur);' % itf.nom)
        c.append('}')
        c.append('')
        # Dispatch
        c.append('void Executer_%s(IInterface* ACible, int32_t AIndiceMethode, TExecutionAppel& AAppel)' % itf.nom)
        c.append('{')
        c.append('  auto* LCible = static_cast<%s*>(ACible);' % itf.nom)
        if not methodes:
            c.append('  (void)LCible;')
            c.append('  (void)AAppel;')
        c.append('  switch (AIndiceMethode) {')
        for k, m in enumerate(methodes):
            c.append('    case %d: {' % (k + 3))
            adresses = []
            if m.resultat:
                c.append('      %s LResult{};' % m.resultat)
                adresses.append('&LResult')
            for p in m.parametres:
                c.append('      %s L%s{};' % (p.type_cpp, p.nom))
                adresses.append('&L%s' % p.nom)
            c.append('      void* LArguments[] = {%s};' % ', '.join(adresses or ['nullptr']))
            c.append('      TLiberationArguments LLiberation(AAppel, LArguments);')
            c.append('      AAppel.LireEntrees(LArguments);')
            appel = 'LCible->%s(%s)' % (m.nom, ', '.join('L' + p.nom for p in m.parametres))
            c.append('      %s;' % ('LResult = ' + appel if m.resultat else appel))
            c.append('      AAppel.EcrireSorties(LArguments);')
            c.append('      return;')
            c.append('    }')
        c.append('    default:')
        c.append('      throw Exception(Format(ConcentrateurDInterface_RS_MethodeInvalide_D, {AIndiceMethode}));')
        c.append('  }')
        c.append('}')
        c.append('')
        # Call with the caller's own arguments (multicast)
        c.append('void Transmettre_%s(IInterface* ACible, int32_t AIndiceMethode, void* const* AArguments)' % itf.nom)
        c.append('{')
        c.append('  auto* LCible = static_cast<%s*>(ACible);' % itf.nom)
        if not methodes:
            c.append('  (void)LCible;')
            c.append('  (void)AArguments;')
        c.append('  switch (AIndiceMethode) {')
        for k, m in enumerate(methodes):
            decalage = 1 if m.resultat else 0
            args = ', '.join('*static_cast<%s*>(AArguments[%d])' % (p.type_cpp, i + decalage) for i, p in enumerate(m.parametres))
            appel = 'LCible->%s(%s)' % (m.nom, args)
            if m.resultat:
                appel = '*static_cast<%s*>(AArguments[0]) = %s' % (m.resultat, appel)
            c.append('    case %d:' % (k + 3))
            c.append('      %s;' % appel)
            c.append('      return;')
        c.append('    default:')
        c.append('      throw Exception(Format(ConcentrateurDInterface_RS_MethodeInvalide_D, {AIndiceMethode}));')
        c.append('  }')
        c.append('}')
        c.append('')
    c.append('}  // namespace')
    c.append('')
    c.append('void DeclarerServices%s()' % module)
    c.append('{')
    for itf in interfaces:
        c.append('  DeclarerServiceInvocable({%s::IID, "%s", %d, &Decrire_%s, &CreerConcentrateur_%s, &Executer_%s, &Transmettre_%s});' % (
            itf.nom, itf.nom, len(methodes_completes(itf, par_nom)) + 3, itf.nom, itf.nom, itf.nom, itf.nom))
    c.append('}')
    c.append('')

    os.makedirs(dossier_sortie, exist_ok=True)
    for nom, lignes in (('%s.h' % module, h), ('%s.cpp' % module, c)):
        cible = os.path.join(dossier_sortie, nom)
        texte = '\n'.join(lignes)
        # Unchanged output keeps its date, so that nothing that includes it is rebuilt.
        if os.path.exists(cible):
            with open(cible, encoding='utf-8') as f:
                if f.read() == texte:
                    continue
        temporaire = cible + '.tmp'
        with open(temporaire, 'w', encoding='utf-8') as f:
            f.write(texte)
        os.replace(temporaire, cible)


def main():
    if len(sys.argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    try:
        generer(sys.argv[1], sys.argv[2], sys.argv[3])
    except ErreurDeclaration as e:
        sys.stderr.write('%s : %s\n' % (sys.argv[1], e))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
