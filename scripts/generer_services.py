#!/usr/bin/env python3
"""Turns one declaration file of remotely callable interfaces (Module.services) into the C++
module Module.h / Module.cpp: each interface with its GUID, its description builder, its proxy
(every method hands its number and the addresses of its arguments to one handler) and its
dispatch onto a real implementation, and DeclarerServicesModule(), which registers them.

    generer_services.py DECLARATIONS.services DOSSIER_SORTIE CHEMIN_INCLUSION
    generer_services.py --enregistrer DECLARATIONS.services...

CHEMIN_INCLUSION is the folder of the module as includes name it ("CommunProduits/Serialisation").
Every method carries its wire number; the numbers are also recorded beside the declarations, in
Module.services.numeros, and the generation refuses a declaration that disagrees with the record.
--enregistrer writes the record from the declarations (after a method was added, on purpose): the
record's diff is then the change of contract that review sees.
The syntax is described in CommunProduits/Serialisation/README.md ("Declaration files"). Only the Python 3 standard library is used.
"""

import os
import re
import sys


class ErreurDeclaration(Exception):
    """Refusals, each a whole line naming its file and line."""

    def __init__(self, messages):
        super().__init__('\n'.join(messages))
        self.messages = messages


# Indices 0 to 2 are QueryInterface, _AddRef and _Release, which never travel.
PREMIER_NUMERO = 3
SUFFIXE_RELEVE = '.numeros'


RE_INCLURE = re.compile(r'^inclure\s+"([^"]+)"$')
RE_INTERFACE = re.compile(
    r'^interface\s+(\w+)\s*(?::\s*(\w+))?\s*(\{[0-9A-Fa-f-]{36}\})\s*(?:autorisations\s+(0x[0-9A-Fa-f]+|\d+))?$')
RE_METHODE = re.compile(
    r'^(?:(\d+)\s*:\s*)?(function|procedure)\s+(\w+)\s*(?:\((.*)\))?\s*(?::\s*([^;]+?))?\s*(?:autorisations\s+(0x[0-9A-Fa-f]+|\d+))?\s*;$')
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
    def __init__(self, nom, parametres, resultat, autorisations, numero, ligne):
        self.nom = nom
        self.parametres = parametres
        self.resultat = resultat
        self.autorisations = autorisations
        self.numero = numero        # the wire index, as declared
        self.ligne = ligne
        self.interface = None       # the interface that declares it (its frame is named after it)

    def trame(self):
        return 'TTrame_%s_%s' % (self.interface, self.nom)


class Interface:
    def __init__(self, nom, parent, guid, autorisations, premier_numero):
        self.nom = nom
        self.parent = parent
        self.guid = guid.upper()
        self.autorisations = autorisations
        self.methodes = []
        self.premier_numero = premier_numero  # after the basic methods and the inherited ones


def refus(chemin, ligne, texte):
    return ErreurDeclaration(['%s : ligne %d : %s' % (chemin, ligne, texte)])


def lire_parametres(texte, chemin, ligne):
    parametres = []
    if texte is None or not texte.strip():
        return parametres
    for morceau in texte.split(';'):
        morceau = morceau.strip()
        m = RE_PARAMETRE.match(morceau)
        if not m:
            raise refus(chemin, ligne, 'paramètre illisible « %s »' % morceau)
        rappel, mode, nom, type_texte = m.group(1), m.group(2) or '', m.group(3), m.group(4).strip()
        if rappel:
            r = RE_RAPPEL.match(type_texte)
            if not r or mode in ('var', 'out'):
                raise refus(chemin, ligne, 'un paramètre de rappel est une interface passée en entrée '
                                           '(IPtr<I>), pas « %s »' % morceau)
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
            raise refus(chemin, ligne, 'paramètre %s déclaré deux fois' % nom)
        parametres.append(p)
    return parametres


def verifier_numeros(chemin, itf):
    """The numbers of an interface's own methods follow on from the inherited ones, one by one in
    the order of declaration: a method moved, inserted or removed shows as a number out of place."""
    dernier = itf.premier_numero + len(itf.methodes) - 1
    for rang, m in enumerate(itf.methodes):
        attendu = itf.premier_numero + rang
        if m.numero == attendu:
            continue
        sujet = 'interface %s, méthode %s : numéro %d' % (itf.nom, m.nom, m.numero)
        deja = [x for x in itf.methodes[:rang] if x.numero == m.numero]
        if deja:
            raise refus(chemin, m.ligne, '%s déjà porté par %s (ligne %d) : deux méthodes n\'ont jamais le même '
                                         'numéro' % (sujet, deja[0].nom, deja[0].ligne))
        if m.numero < itf.premier_numero:
            origine = 'les méthodes de base' if itf.parent == 'IInterface' else 'les méthodes héritées de %s' % itf.parent
            raise refus(chemin, m.ligne, '%s, or les numéros de l\'interface commencent à %d, après %s'
                                         % (sujet, itf.premier_numero, origine))
        if m.numero > dernier:
            raise refus(chemin, m.ligne, '%s où %d est attendu : les numéros se suivent sans trou (une méthode '
                                         'retirée laisse un trou que les serveurs verraient)' % (sujet, attendu))
        raise refus(chemin, m.ligne, '%s à la place du %d : les méthodes sont déclarées dans l\'ordre de leurs '
                                     'numéros, et une méthode déplacée changerait ce que reçoivent les serveurs'
                                     % (sujet, attendu))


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
                par_nom = {i.nom: i for i in interfaces}
                if parent != 'IInterface' and parent not in par_nom:
                    raise refus(chemin, numero, 'interface parente %s inconnue (elle doit être déclarée plus haut '
                                                'dans le même fichier)' % parent)
                herite = len(methodes_completes(par_nom[parent], par_nom)) if parent != 'IInterface' else 0
                courante = Interface(m.group(1), parent, m.group(3), int(m.group(4) or '0', 0),
                                     PREMIER_NUMERO + herite)
                continue
            if ligne == 'fin' and courante is not None:
                verifier_numeros(chemin, courante)
                interfaces.append(courante)
                courante = None
                continue
            m = RE_METHODE.match(ligne)
            if m and courante is not None:
                numero_fil, genre, nom, params, resultat, autorisations = m.groups()
                if numero_fil is None:
                    raise refus(chemin, numero, 'interface %s, méthode %s sans numéro : chaque méthode porte son '
                                                'numéro sur le fil (« %d: %s %s... »)'
                                % (courante.nom, nom, courante.premier_numero + len(courante.methodes), genre, nom))
                if (genre == 'function') != (resultat is not None):
                    raise refus(chemin, numero, 'une function a un résultat, une procedure n\'en a pas')
                if any(x.nom == nom for x in courante.methodes):
                    raise refus(chemin, numero, 'méthode %s déclarée deux fois' % nom)
                methode = Methode(nom, lire_parametres(params, chemin, numero), resultat.strip() if resultat else None,
                                  int(autorisations or '0', 0), int(numero_fil), numero)
                methode.interface = courante.nom
                courante.methodes.append(methode)
                continue
            raise refus(chemin, numero, 'déclaration illisible « %s »' % ligne)
    if courante is not None:
        raise ErreurDeclaration(['%s : interface %s sans « fin »' % (chemin, courante.nom)])
    return inclusions, interfaces


# ---- The record of the numbers ---------------------------------------------------------------
# One line per method: interface, GUID, method, number. The wire knows an interface by its GUID
# and a method by its number; the record holds both against the declarations, so that a number
# can change only by a visible edit of the record.

ENTETE_RELEVE = """# Wire numbers of the methods of %s, as the servers know them, held against the
# declarations at every build. A method keeps its number for ever: a change of this file is a
# change of contract. Written by
#   scripts/generer_services.py --enregistrer %s
"""
RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def pour_commande(chemin):
    """chemin as a command run from the top of the tree names it."""
    relatif = os.path.relpath(os.path.abspath(chemin), RACINE)
    return chemin if relatif.startswith('..') else relatif


def chemin_releve(chemin):
    return chemin + SUFFIXE_RELEVE


def lignes_releve(interfaces):
    return ['%s %s %s %d' % (itf.nom, itf.guid, m.nom, m.numero) for itf in interfaces for m in itf.methodes]


def lire_releve(chemin):
    """{(interface, method): (GUID, number, line)} of the record of the declarations at chemin."""
    releve = chemin_releve(chemin)
    if not os.path.exists(releve):
        raise ErreurDeclaration(['%s : aucun relevé des numéros (%s) : enregistrez-les avec '
                                 '« scripts/generer_services.py --enregistrer %s »'
                                 % (chemin, os.path.basename(releve), pour_commande(chemin))])
    entrees = {}
    with open(releve, encoding='utf-8') as f:
        for numero, brute in enumerate(f, 1):
            ligne = brute.split('#', 1)[0].strip()
            if not ligne:
                continue
            champs = ligne.split()
            if len(champs) != 4 or not champs[3].isdigit() or (champs[0], champs[2]) in entrees:
                raise refus(releve, numero, 'ligne de relevé illisible ou répétée « %s »' % ligne)
            entrees[(champs[0], champs[2])] = (champs[1], int(champs[3]), numero)
    return entrees


def verifier_releve(chemin, interfaces):
    """Every declared method is in the record with its number, and every recorded one is declared."""
    releve = chemin_releve(chemin)
    entrees = lire_releve(chemin)
    enregistrer = 'scripts/generer_services.py --enregistrer %s' % pour_commande(chemin)
    erreurs = []
    for itf in interfaces:
        for m in itf.methodes:
            entree = entrees.pop((itf.nom, m.nom), None)
            sujet = '%s : ligne %d : interface %s, méthode %s' % (chemin, m.ligne, itf.nom, m.nom)
            if entree is None:
                erreurs.append('%s (numéro %d) absente du relevé %s : une méthode ajoutée à la suite est '
                               'enregistrée par « %s »' % (sujet, m.numero, os.path.basename(releve), enregistrer))
            elif entree[1] != m.numero:
                erreurs.append('%s : numéro %d, relevé %d (ligne %d de %s) : le numéro d\'une méthode ne change '
                               'jamais, les serveurs le connaissent' % (sujet, m.numero, entree[1], entree[2],
                                                                      os.path.basename(releve)))
            elif entree[0].upper() != itf.guid:
                erreurs.append('%s : GUID %s, relevé %s : les serveurs connaissent l\'interface par son GUID'
                               % (sujet, itf.guid, entree[0]))
    for (interface, methode), (_, numero, ligne) in sorted(entrees.items(), key=lambda e: e[1][2]):
        erreurs.append('%s : ligne %d : interface %s, méthode %s (numéro %d) relevée mais plus déclarée : un retrait '
                       'est un changement de contrat, enregistré par « %s »' % (releve, ligne, interface, methode,
                                                                               numero, enregistrer))
    if erreurs:
        raise ErreurDeclaration(erreurs)


def enregistrer(chemin):
    """Writes the record of chemin from its declarations; says what changed."""
    _, interfaces = lire_declarations(chemin)
    releve = chemin_releve(chemin)
    anciennes = set()
    if os.path.exists(releve):
        with open(releve, encoding='utf-8') as f:
            anciennes = {l.strip() for l in f if l.strip() and not l.startswith('#')}
    lignes = lignes_releve(interfaces)
    for l in lignes:
        if l not in anciennes:
            print('%s : + %s' % (releve, l))
    for l in sorted(anciennes - set(lignes)):
        print('%s : - %s' % (releve, l))
    ecrire_si_change(releve, ENTETE_RELEVE % (os.path.basename(chemin), pour_commande(chemin)) + '\n'.join(lignes) + '\n')


def methodes_completes(interface, par_nom):
    """Inherited methods first, then the interface's own: the order of their numbers."""
    if interface.parent == 'IInterface':
        return list(interface.methodes)
    return methodes_completes(par_nom[interface.parent], par_nom) + list(interface.methodes)


def emplacement(type_cpp):
    if type_cpp in DESCRIPTEURS_DISTINCTS:
        return 'TEmplacementDistinct<%s>' % DESCRIPTEURS_DISTINCTS[type_cpp]
    return 'TEmplacement<%s>' % type_cpp


def types_trame(m):
    """The C++ types of a method's frame, slot by slot: the result first."""
    return ([m.resultat] if m.resultat else []) + [p.type_cpp for p in m.parametres]


def verifications_trame(m, valeurs, retrait):
    """The static checks of a frame gathered from the values named valeurs (the result first)."""
    lignes = []
    if valeurs:
        lignes.append('%sstatic_assert(std::size(LArguments) == %s::NombreEmplacements);' % (retrait, m.trame()))
    lignes.append('%sstatic_assert(%s::Remplie<%s>(), "%s::%s: a slot of the frame is not of its descriptor\'s type");' % (
        retrait, m.trame(), ', '.join('decltype(%s)' % v for v in valeurs), m.interface, m.nom))
    return lignes


def adresse(p):
    return 'const_cast<void*>(static_cast<const void*>(&%s))' % p.nom


def generer(chemin, dossier_sortie, chemin_inclusion):
    module = os.path.splitext(os.path.basename(chemin))[0]
    inclusions, interfaces = lire_declarations(chemin)
    verifier_releve(chemin, interfaces)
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
         '#include "CommunProduits/Serialisation/TableauxDynamiques.h"',
         '#include "CommunProduits/Serialisation/TrameAppel.h"']
    if any(p.rappel for itf in interfaces for m in itf.methodes for p in m.parametres):
        c.append('#include "CommunProduits/Serialisation/SerialisateurParametreCallback.h"')
    c += ['',
         'namespace {',
         '']
    for itf in interfaces:
        methodes = methodes_completes(itf, par_nom)
        n = len(methodes) + PREMIER_NUMERO
        # Frames: the description takes each descriptor from its slot, the proxy and the dispatch
        # check that the values whose addresses they gather fill the slots.
        for m in itf.methodes:
            c.append('using %s = TTrameAppel<%s>;' % (m.trame(), ', '.join(emplacement(t) for t in types_trame(m))))
        if itf.methodes:
            c.append('')
        # Description
        c.append('IPtr<IInfoServiceInvocable> Decrire_%s(int32_t AAutorisationsSpeciales)' % itf.nom)
        c.append('{')
        c.append('  TConstructeurInfoService L(%s::IID, "%s", AAutorisationsSpeciales | %d, %d);' % (
            itf.nom, itf.nom, itf.autorisations, n))
        for m in methodes:
            c.append('  L.Methode(%d, "%s", %d);' % (m.numero, m.nom, m.autorisations))
            decalage = 1 if m.resultat else 0
            if m.resultat:
                c.append('  L.Resultat(%s::Descripteur<0>());' % m.trame())
            for j, p in enumerate(m.parametres):
                c.append('  L.Parametre("%s", %s, %s::Descripteur<%d>()%s);' % (
                    p.nom, p.drapeaux(), m.trame(), j + decalage, ', true' if p.tableau_ouvert else ''))
            c.append('  static_assert(%s::NombreEmplacements == %d);' % (m.trame(), len(types_trame(m))))
        rappels = [(m.numero, (1 if m.resultat else 0) + j, p) for m in methodes
                   for j, p in enumerate(m.parametres) if p.rappel]
        if not rappels:
            c.append('  return L.Terminer();')
        else:
            c.append('  IPtr<IInfoServiceInvocable> LInfo = L.Terminer();')
            for k, j, p in rappels:
                c.append('  LInfo->GetMethode(%d)->GetParametre(%d).SetSerialisateur(IPtr<ISerialisateurParametre>(' % (k, j))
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
        for m in methodes:
            c.append('  %s %s(%s) override' % (m.resultat or 'void', m.nom, ', '.join(p.declaration() for p in m.parametres)))
            c.append('  {')
            adresses = []
            if m.resultat:
                c.append('    %s LResult{};' % m.resultat)
                adresses.append('&LResult')
            adresses += [adresse(p) for p in m.parametres]
            c.append('    void* LArguments[] = {%s};' % ', '.join(adresses or ['nullptr']))
            c += verifications_trame(m, ['LResult'] * (1 if m.resultat else 0) + [p.nom for p in m.parametres], '    ')
            c.append('    FConcentrateur->TraiterAppel(%d, LArguments);' % m.numero)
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
        for m in methodes:
            c.append('    case %d: {' % m.numero)
            adresses = []
            if m.resultat:
                c.append('      %s LResult{};' % m.resultat)
                adresses.append('LResult')
            for p in m.parametres:
                c.append('      %s L%s{};' % (p.type_cpp, p.nom))
                adresses.append('L%s' % p.nom)
            c.append('      void* LArguments[] = {%s};' % ', '.join(['&' + a for a in adresses] or ['nullptr']))
            c += verifications_trame(m, adresses, '      ')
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
        for m in methodes:
            decalage = 1 if m.resultat else 0
            args = ', '.join('*static_cast<%s::Type<%d>*>(AArguments[%d])' % (m.trame(), i + decalage, i + decalage)
                             for i, p in enumerate(m.parametres))
            appel = 'LCible->%s(%s)' % (m.nom, args)
            if m.resultat:
                appel = '*static_cast<%s::Type<0>*>(AArguments[0]) = %s' % (m.trame(), appel)
            c.append('    case %d:' % m.numero)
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
            itf.nom, itf.nom, len(methodes_completes(itf, par_nom)) + PREMIER_NUMERO, itf.nom, itf.nom, itf.nom, itf.nom))
    c.append('}')
    c.append('')

    os.makedirs(dossier_sortie, exist_ok=True)
    for nom, lignes in (('%s.h' % module, h), ('%s.cpp' % module, c)):
        ecrire_si_change(os.path.join(dossier_sortie, nom), '\n'.join(lignes))


def ecrire_si_change(cible, texte):
    # Unchanged output keeps its date, so that nothing that includes it is rebuilt.
    if os.path.exists(cible):
        with open(cible, encoding='utf-8') as f:
            if f.read() == texte:
                return
    temporaire = cible + '.tmp'
    with open(temporaire, 'w', encoding='utf-8') as f:
        f.write(texte)
    os.replace(temporaire, cible)


def main():
    arguments = sys.argv[1:]
    if arguments[:1] == ['--enregistrer'] and len(arguments) > 1:
        travail = [(enregistrer, (chemin,)) for chemin in arguments[1:]]
    elif len(arguments) == 3 and not arguments[0].startswith('-'):
        travail = [(generer, tuple(arguments))]
    else:
        sys.stderr.write(__doc__)
        return 2
    try:
        for fonction, parametres in travail:
            fonction(*parametres)
    except ErreurDeclaration as e:
        for message in e.messages:
            sys.stderr.write(message + '\n')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
