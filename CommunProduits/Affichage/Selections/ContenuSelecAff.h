#pragma once
// The selection content over a typed display table: it lets a selection list show, check, sort,
// search, create and edit the rows of a Xi display table typed on the row record T. Every list
// question about a line becomes the article of that line; its record is read and the typed
// operation of the screen's content is asked with the number and the record.
//
//   class TContenuServeurs : public TContenuSelecAff<TypeAffServeur> {
//     using TContenuSelecAff::TContenuSelecAff;
//     TypeEtatCoche GetEtatCocheInitialContenu(TListeSelec*, uint32_t, const TypeAffServeur& A) override
//     { return A.Actif ? cEtatCoche : cEtatDecoche; }
//   };
//   auto* LContenu = new TContenuServeurs(new TTableAffServeurs());   // owns its row binder
//   LListe->SetContenu(LContenu, {cSelecAvecCheck});
//
// The content owns its row binder (which owns the display table) and its record editor, through
// which cell edits and the creation line go. The check states (which articles are checked, the
// cumul lines, the title's check box, the captions' counts) are kept by article here and by
// reference across reloads; their operations are defined in ContenuSelecAffCoches.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/EditeurSelecXi.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Affichage/Selections/TableAff.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"

template <class T>
class TContenuSelecAff : public TContenuSelec, public IEditableSelecXi<T>
{
  VN_CLASSE(TContenuSelecAff, TContenuSelec)
public:
  // Whether two articles may stay checked together.
  using TypeMethodeComparaisonContenuLignes = std::function<bool(uint32_t ANumero1, uint32_t ANumero2)>;

  // Takes the row binder over; an optional custom entry creates several rows at once.
  explicit TContenuSelecAff(TTableAff<T>* ATableAff, TMethodeSaisieCustom<T> ASaisieCustom = {}, bool ALibererAZero = true);
  ~TContenuSelecAff() override;

  TTableAff<T>* GetTableAff() const { return FTableAff.get(); }
  TEditeurSelecXi<T>* GetEditeur() const { return FEditeur.get(); }

  // ---- Typed operations of the screen's content
  virtual std::string GetHintBoutonCumulContenu(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ALigne,
                                                TypeBoutonCumul ABouton)
  {
    return {};
  }
  virtual std::string GetHintContenu(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ACol, int32_t ALigne, bool& AForcer)
  {
    return {};
  }
  virtual TVnPngImage* GetImageContenu(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ACol, int32_t ALigne,
                                       TypeOptionsAffichageImageCellule& AOptions)
  {
    return nullptr;
  }
  virtual TypeInfoChar GetInfoCharContenu(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ACol, int32_t ALigne,
                                          TypeOptionsAffichageCellule& AOptions)
  {
    return TypeInfoChar::Empty();
  }
  // False leaves the text undrawn.
  virtual bool GetOptionsAffichageContenu(TListeSelec* AListe, uint32_t ANumero, T& AContenu, int32_t ACol, int32_t ALigne,
                                          TypeOptionsAffichageCellule& AOptions)
  {
    return true;
  }
  virtual TypeEtatCoche GetEtatCocheInitialContenu(TListeSelec* AListe, uint32_t ANumero, const T& AContenu) { return cEtatDecoche; }
  // Without a filter every row may be checked.
  virtual bool AutoriserCocheContenu(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, const TRect& ARect,
                                     const TypeOptionsAffichageCellule& AOptions, TCanvas* ACanvas)
  {
    return !FTableAff->Filtre() || FTableAff->EstAccepteParFiltre(AContenu);
  }
  void DessinerCelluleContenu(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ACol, int32_t ALigne,
                              TypeOptionsAffichageCellule& AOptions, TCanvas* ACanvas, TRect& ARect) override
  {}
  virtual bool EstCochableContenu(const T& AContenu) { return true; }
  // Asked for the creation line.
  virtual bool CreationAutorisee() { return true; }
  // The record the type-ahead text stands for, compared with the rows in the sort order.
  virtual T ContenuRecherche(TListeSelec* AListe, const std::string& ATexte, int32_t ACol) { return T{}; }
  // AGenre 0 unchecks the articles, 1 checks them, 2 gives them back their initial state; ANumeros
  // gets the articles whose lines the list then takes.
  virtual bool AppliquerEtatCoche(TListeSelec* AListe, int32_t AGenre, TTableauCardinaux& ANumeros);
  virtual void ApresActualisationCoches(TListeSelec* AListe) {}
  // True: the record changed and is written back. APoint is the list's, handed through.
  virtual bool SurClicCelluleContenu(TListeSelec* AListe, uint32_t ANumero, T& AContenu, int32_t ACol, int32_t ALigne, TShiftState AShift,
                                     TPoint& APoint)
  {
    return false;
  }
  virtual bool SurClicBoutonCumulContenu(TListeSelec* AListe, uint32_t ANumero, T& AContenu, int32_t ALigne, TypeBoutonCumul ABouton,
                                         const TRect& ARect)
  {
    return false;
  }
  virtual void ApresChangementCoche(TListeSelec* AListe) {}
  // Fills in the record that starts a new row.
  void PersonnaliserParametres(T& AContenu) override {}
  bool AjouterContenu(const T& AContenu, uint32_t& ANumero) override;
  virtual void ModifierContenu(const T& AContenu, uint32_t ANumero);
  void ApresEditionCellule(uint32_t ANumero, const T& AContenu, int32_t ACol) override {}
  bool EditerContenu(TListeSelec* AListe, TypeModeEditionSelec AModeEdit, int32_t ACol, int32_t& ARow, T& AContenu) override
  {
    return false;
  }
  // Re-derives the explicit sets from the kept references.
  virtual void ResoudreCoches();
  // At a load that does not keep the state.
  virtual void InitialiserCoches(TListeSelec* AListe);
  virtual void AvantChargement(TListeSelec* AListe, bool AConserverEtat) {}
  virtual bool EstCochableArticle(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ACol);
  virtual void ApresModificationContenu(uint32_t ANumero, const T& AContenu) {}
  virtual bool EstValideContenu(const T& AContenu) { return true; }

  // ---- What the editor asks
  TXiTableAffListeSelec<T>* GetXi() override { return FTableAff->XiT(); }
  bool GetNumeroDeLigne(int32_t ALigne, uint32_t& ANumero) override { return GetNumeroArticle(ALigne, ANumero); }
  void ModifierContenu(const T& AContenu, uint32_t ANumero, int32_t ALigne) override { ModifierContenu(AContenu, ANumero); }
  void GetTexte(std::string& ATexte, uint32_t ANumero, const T& AContenu, int32_t ACol) override
  {
    ATexte = FTableAff->GetTexte(ANumero, AContenu, ACol);
  }

  // ---- The list's questions
  IPtr<IInterfaceurListe> GetInterfaceurListe() override;
  void AvantChangementRegroupement(TListeSelec* AListe) override;
  bool Valider(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees) override { return true; }
  bool ChargerLignes(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombreLignes,
                     bool AConserverSelection) override;
  bool EstLigneCumul(TListeSelec* AListe, int32_t ALigne) override;
  int32_t GetNombreLignes(TListeSelec* AListe) override;
  bool GetLigneDeNumeroArticle(uint32_t ANumeroArticle, int32_t& ALigne) override;
  bool GetNumeroArticle(int32_t ALigne, uint32_t& ANumeroArticle) override;
  bool AutoriserDessinCoche(TListeSelec* AListe, int32_t ALigne, const TRect& ARect, const TypeOptionsAffichageCellule& AOptions,
                            TCanvas* ACanvas) override;
  void SurDeploiement(TListeSelec* AListe, int32_t ALigne, bool ADeploye) override;
  void SurClicBoutonCumul(TListeSelec* AListe, int32_t ALigne, TypeBoutonCumul ABouton, const TRect& ARectBouton) override;
  std::string GetHintBoutonCumul(TListeSelec* AListe, int32_t ALigne, TypeBoutonCumul ABouton) override;
  void SurClicCellule(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, TPoint APoint, TShiftState AShift) override;
  // The edit flag holds the order while the edit moves on to another row.
  bool EditerCellule(TListeSelec* AListe, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne) override;
  // The line edit as a whole.
  bool ValiderEditionLigne(TListeSelec* AListe, TypeEtatValidation AEtat, int32_t& ALigne) override;
  void SurCreationLigne(TListeSelec* AListe, TypeEtatValidation AEtat) override;
  // Ordered type-ahead: the first line at or after the searched record, else the last line.
  int32_t GetRangInsertion(TListeSelec* AListe, const std::string& ATexte) override;
  void SurChangementTri(TListeSelec* AListe, int32_t AColonneTri1, int32_t AColonneTri2) override;
  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  bool GetOptionsAffichageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageCellule& AOptions) override;
  TVnPngImage* GetImageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageImageCellule& AOptions) override;
  TypeInfoChar GetGlyphCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageCellule& AOptions) override;
  void SurDessinCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, const TypeOptionsAffichageCellule& AOptions,
                        TCanvas* ACanvas, const TRect& ARect) override;
  bool EstCelluleVerrouillee(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  std::string GetHintCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, bool& AForcer) override;

  // ---- Check states (ContenuSelecAffCoches.h)
  void SurRequeteSelection(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, bool& AAccepter) override;
  bool EstSelectionnable(TListeSelec* AListe, int32_t ALigne, int32_t AColonne) override;
  void CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat, const TypeLignesSelec& ALignes) override;
  // The list hands its line sets back after a user action (AEtendreCle, AGarderInvisibles).
  bool PropagerCoches(TListeSelec* AListe, bool AEtendreCle, bool AGarderInvisibles, TypeLignesSelec& ACochees,
                      TypeLignesSelec& ADecochees) override;
  TypeLignesSelec GetLignesAssociees(int32_t ALigne) override;
  TypeEtatCoche GetEtatCocheInitial(TListeSelec* AListe, int32_t ALigne) override;
  TypeEtatCoche GetEtatCocheGeneral(TListeSelec* AListe) override;
  bool EstCocheEditable(int32_t ALigne) override;
  bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat, TypeLignesSelec& ALignes) override;
  void SurDecocherLigne(TListeSelec* AListe, int32_t ALigne) override;
  bool SontCompatibles(TListeSelec* AListe, int32_t ALigneReference, int32_t ALigne) override;
  bool EstValidable(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees) override;
  // Exactly one kept checked reference and no kept unchecked one.
  virtual bool EstSelectionUnique(TListeSelec* AListe);

  // The captions' counts: the selected objects and the counted rows, with thousands separators.
  std::string GetTexteNombreSelectionnes();
  std::string GetTexteNombreComptes();
  // The text provider the list's extraction caption shows; counting stops when it is not ours.
  void RecevoirLibelleExtraction(std::function<std::string()> ATexte);

  TypeMethodeComparaisonContenuLignes FCompatibilite;
  // References that start checked; a screen's content may fill it.
  TypeEnsemble<uint32_t> FRefCochesDepart;

protected:
  // The article of a line with its record; false when the line has none.
  bool LireLigne(int32_t ALigne, uint32_t& ANumero, T& AContenu);
  // The record of a line recomputed for one column (the default record when none).
  bool LireLigneRecalculee(int32_t ALigne, int32_t ACol, uint32_t& ANumero, T& AContenu);
  TypeOptionsAffichageCumul OptionsCumul(uint32_t ANumero, const T& AContenu);
  bool AvecCoches(TListeSelec* AListe) const { return AListe && AListe->GetOptions().Contient(cSelecAvecCheck); }
  // Recomputes the sort values for the list's two sort columns, written back when changed.
  void RecalculerEtEcrire(TListeSelec* AListe, uint32_t ANumero, T& AContenu);
  // A changed record is written back and the list reloaded keeping its state.
  void EcrireEtActualiser(TListeSelec* AListe, uint32_t ANumero, const T& AContenu);
  TypeLignesSelec LignesDe(const TypeEnsemble<uint32_t>& ANumeros);

  // ---- Check-state machinery (ContenuSelecAffCoches.h)
  bool EstCumulCoche(uint32_t ANumero);
  bool PropageCoche(uint32_t ANumero);
  TypeEtatCoche EtatCalcule(TListeSelec* AListe, uint32_t ANumero, bool AInitial);
  TypeEtatCoche EtatCourant(TListeSelec* AListe, uint32_t ANumero);
  // The articles of these references that are not cumul check lines.
  TypeEnsemble<uint32_t> NumerosDeReferences(std::span<const uint32_t> AReferences);
  TypeEtatCoche EtatAgrege(TListeSelec* AListe, uint32_t ANumero, bool AInitial);
  // AEtat cEtatDecoche, cEtatCoche, or cEtatMixte (back to the initial state), for the article
  // and its key mates.
  void DefinirEtat(TListeSelec* AListe, uint32_t ANumero, TypeEtatCoche AEtat, int32_t AMode);
  // Unchecks what may not stay checked with AArticle.
  void AppliquerCompatibilite(TListeSelec* AListe, uint32_t AArticle, TypeEtatCoche AEtat);
  // True when nothing was propagated.
  bool Propager(TListeSelec* AListe, uint32_t AParent, TypeEtatCoche AEtat, int32_t AMode);
  TypeEtatCoche EtatSuivant(TListeSelec* AListe, uint32_t AParent);
  // Fills the base's caption providers.
  void InstallerCompteurs();

  std::unique_ptr<TTableAff<T>> FTableAff;
  TypeEnsemble<uint32_t> FCoches;  // checked explicitly
  TypeEnsemble<uint32_t> FDecoches;  // unchecked explicitly
  TypeEnsemble<uint32_t> FCochesInitiales;  // initially checked or mixed, rebuilt at each load
  TypeEnsemble<uint32_t> FCochesInitialesPleines;  // initially checked, rebuilt at each load
  TTableauCardinaux FRefCoches;  // kept across reloads
  TTableauCardinaux FRefDecoches;
  TypeEnsemble<uint32_t> FRefComptees;  // distinct references the last load counted
  bool FCompterRef = true;
  std::unique_ptr<TEditeurSelecXi<T>> FEditeur;
  bool FRegroupementChange = false;
};

template <class T>
TContenuSelecAff<T>::TContenuSelecAff(TTableAff<T>* ATableAff, TMethodeSaisieCustom<T> ASaisieCustom, bool ALibererAZero)
    : TContenuSelec(ALibererAZero), FTableAff(ATableAff)
{
  FEditeur = std::make_unique<TEditeurSelecXi<T>>(this, std::move(ASaisieCustom));
  InstallerCompteurs();
}

template <class T>
TContenuSelecAff<T>::~TContenuSelecAff()
{
  FTableAff.reset();
  FEditeur.reset();
}

template <class T>
bool TContenuSelecAff<T>::AjouterContenu(const T& AContenu, uint32_t& ANumero)
{
  ANumero = GetXi()->AjouterArticle(AContenu);
  return ANumero != 0;
}

template <class T>
void TContenuSelecAff<T>::ModifierContenu(const T& AContenu, uint32_t ANumero)
{
  (void)GetXi()->ModifierArticle(ANumero, AContenu);  // a refusing hook keeps the stored record
}

template <class T>
bool TContenuSelecAff<T>::LireLigne(int32_t ALigne, uint32_t& ANumero, T& AContenu)
{
  ANumero = ALigne >= 0 ? FTableAff->NumeroDeLigne(ALigne) : 0;
  return ANumero != 0 && GetXi()->LireArticle(ANumero, AContenu);
}

template <class T>
bool TContenuSelecAff<T>::LireLigneRecalculee(int32_t ALigne, int32_t ACol, uint32_t& ANumero, T& AContenu)
{
  ANumero = ALigne >= 0 ? FTableAff->NumeroDeLigne(ALigne) : 0;
  if (ANumero == 0 || !GetXi()->ArticleExiste(ANumero)) {
    AContenu = T{};
    return false;
  }
  const int32_t LColonnes[] = {ACol};
  FTableAff->LireEtRecalculer(AContenu, ANumero, LColonnes);
  return true;
}

template <class T>
TypeOptionsAffichageCumul TContenuSelecAff<T>::OptionsCumul(uint32_t ANumero, const T& AContenu)
{
  TypeOptionsAffichageCumul LOptions;
  LOptions.Initialiser();
  FTableAff->GetOptionsCumul(ANumero, AContenu, LOptions);
  return LOptions;
}

template <class T>
void TContenuSelecAff<T>::RecalculerEtEcrire(TListeSelec* AListe, uint32_t ANumero, T& AContenu)
{
  if (FTableAff->RecalculerValeursTriColonnes(AListe->GetTriColonne1(), AListe->GetTriColonne2(), AContenu))
    (void)GetXi()->ModifierArticle(ANumero, AContenu);
}

template <class T>
void TContenuSelecAff<T>::EcrireEtActualiser(TListeSelec* AListe, uint32_t ANumero, const T& AContenu)
{
  (void)GetXi()->ModifierArticle(ANumero, AContenu);
  ApresModificationContenu(ANumero, AContenu);
  AListe->Actualiser(true);
}

template <class T>
TypeLignesSelec TContenuSelecAff<T>::LignesDe(const TypeEnsemble<uint32_t>& ANumeros)
{
  std::vector<uint32_t> LNumeros;
  for (int32_t i = 0; i < ANumeros.Count(); ++i)
    LNumeros.push_back(ANumeros[i]);
  return FTableAff->LignesDeNumeros(LNumeros);
}

template <class T>
IPtr<IInterfaceurListe> TContenuSelecAff<T>::GetInterfaceurListe()
{
  return GetXi()->Interfaceur();
}

template <class T>
void TContenuSelecAff<T>::AvantChangementRegroupement(TListeSelec* AListe)
{
  TContenuSelec::AvantChangementRegroupement(AListe);
  FRegroupementChange = true;
}

template <class T>
bool TContenuSelecAff<T>::ChargerLignes(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombreLignes,
                                        bool AConserverSelection)
{
  AvantChargement(AListe, AConserverSelection);
  FCochesInitiales.Vider();
  FCochesInitialesPleines.Vider();
  if (!AConserverSelection) {
    InitialiserCoches(AListe);
    FRefDecoches = TTableauCardinaux();
    std::vector<uint32_t> LDepart;
    for (int32_t i = 0; i < FRefCochesDepart.Count(); ++i)
      LDepart.push_back(FRefCochesDepart[i]);
    FRefCoches = TTableauCardinaux(std::move(LDepart));
  }
  TXiTableAffListeSelec<T>* LXi = GetXi();
  if (FRegroupementChange || LXi->Videe) {
    ResoudreCoches();
    FRegroupementChange = false;
    LXi->Videe = false;
  }
  FRefComptees.Vider();
  // The numbers first: writing a record back must not disturb the walk.
  std::vector<uint32_t> LNumeros;
  for (auto LIterateur = LXi->Iterateur(); LIterateur.Suivant();)
    LNumeros.push_back(LIterateur.Numero());
  const bool LAvecCoches = AvecCoches(AListe);
  for (uint32_t LNumero : LNumeros) {
    T LContenu;
    if (!LXi->LireArticle(LNumero, LContenu))
      continue;
    RecalculerEtEcrire(AListe, LNumero, LContenu);
    const TypeOptionsAffichageCumul LCumul = OptionsCumul(LNumero, LContenu);
    if (FCompterRef) {
      const uint32_t LRef = FTableAff->GetReference(LContenu);
      if (LRef != 0 && !LCumul.FEstUnCumul && FTableAff->EstContenuSelectionnable(LContenu))
        FRefComptees.Inclure(LRef);
    }
    if (LAvecCoches && !(LCumul.FEstUnCumul && LCumul.FEstCheckCumul)) {
      const TypeEtatCoche LEtat = GetEtatCocheInitialContenu(AListe, LNumero, LContenu);
      if (LEtat == cEtatCoche) {
        FCochesInitiales.Inclure(LNumero);
        FCochesInitialesPleines.Inclure(LNumero);
      } else if (LEtat == cEtatMixte)
        FCochesInitiales.Inclure(LNumero);
    }
  }
  FTableAff->Rafraichir();
  FTableAff->FArticlesTouches.Vider();
  ANombreLignes = GetNombreLignes(AListe);
  ACochees = LignesDe(FCoches);
  ADecochees = LignesDe(FDecoches);
  return false;
}

template <class T>
bool TContenuSelecAff<T>::EstLigneCumul(TListeSelec* AListe, int32_t ALigne)
{
  uint32_t LNumero = 0;
  T LContenu;
  return LireLigne(ALigne, LNumero, LContenu) && OptionsCumul(LNumero, LContenu).FEstUnCumul;
}

template <class T>
int32_t TContenuSelecAff<T>::GetNombreLignes(TListeSelec* AListe)
{
  TIndexComparaison_* LClassement = FTableAff->Classement();
  return LClassement ? LClassement->Nombre() : 0;
}

template <class T>
bool TContenuSelecAff<T>::GetLigneDeNumeroArticle(uint32_t ANumeroArticle, int32_t& ALigne)
{
  ALigne = FTableAff->LigneDeNumero(ANumeroArticle);
  return ALigne >= 0;
}

template <class T>
bool TContenuSelecAff<T>::GetNumeroArticle(int32_t ALigne, uint32_t& ANumeroArticle)
{
  ANumeroArticle = ALigne >= 0 ? FTableAff->NumeroDeLigne(ALigne) : 0;
  return ANumeroArticle != 0;
}

template <class T>
bool TContenuSelecAff<T>::AutoriserDessinCoche(TListeSelec* AListe, int32_t ALigne, const TRect& ARect,
                                               const TypeOptionsAffichageCellule& AOptions, TCanvas* ACanvas)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigne(ALigne, LNumero, LContenu))
    return true;
  return AutoriserCocheContenu(AListe, LNumero, LContenu, ARect, AOptions, ACanvas);
}

template <class T>
void TContenuSelecAff<T>::SurDeploiement(TListeSelec* AListe, int32_t ALigne, bool ADeploye)
{
  TContenuSelec::SurDeploiement(AListe, ALigne, ADeploye);
  if (!AvecCoches(AListe)) {
    TypeEnsemble<uint32_t> LCoches;
    for (int32_t i = 0; i < FCoches.Count(); ++i)
      if (FTableAff->EstLigneVisible(FCoches[i]))
        LCoches.Inclure(FCoches[i]);
    FCoches = LCoches;
  }
  FTableAff->Rafraichir();
  TypeEnsembleLignesSelec LCochees, LDecochees;
  for (int32_t L : LignesDe(FCoches))
    LCochees.Inclure(L);
  for (int32_t L : LignesDe(FDecoches))
    LDecochees.Inclure(L);
  AListe->SetEnsembles(LCochees, LDecochees);
}

template <class T>
void TContenuSelecAff<T>::SurClicBoutonCumul(TListeSelec* AListe, int32_t ALigne, TypeBoutonCumul ABouton, const TRect& ARectBouton)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (LireLigne(ALigne, LNumero, LContenu) && SurClicBoutonCumulContenu(AListe, LNumero, LContenu, ALigne, ABouton, ARectBouton))
    EcrireEtActualiser(AListe, LNumero, LContenu);
}

template <class T>
std::string TContenuSelecAff<T>::GetHintBoutonCumul(TListeSelec* AListe, int32_t ALigne, TypeBoutonCumul ABouton)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigne(ALigne, LNumero, LContenu))
    return {};
  return GetHintBoutonCumulContenu(AListe, LNumero, LContenu, ALigne, ABouton);
}

template <class T>
void TContenuSelecAff<T>::SurClicCellule(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, TPoint APoint, TShiftState AShift)
{
  TContenuSelec::SurClicCellule(AListe, ALigne, AColonne, APoint, AShift);
  uint32_t LNumero = 0;
  T LContenu;
  if (LireLigne(ALigne, LNumero, LContenu) && SurClicCelluleContenu(AListe, LNumero, LContenu, AColonne, ALigne, AShift, APoint))
    EcrireEtActualiser(AListe, LNumero, LContenu);
}

template <class T>
bool TContenuSelecAff<T>::EditerCellule(TListeSelec* AListe, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne)
{
  FTableAff->FEditionEnCours = true;
  const int32_t LLigneDepart = ALigne;
  T LContenu;
  uint32_t LNumero = 0;
  try {
    LNumero = FEditeur->OnEdit(AListe, AMode, AColonne, ALigne, LContenu);
  } catch (...) {
    FTableAff->FEditionEnCours = false;
    throw;
  }
  // Moving on to another existing row keeps the order still until an edit ends where it is.
  if (LNumero == 0 || ALigne == LLigneDepart || ALigne >= GetNombreLignes(AListe))
    FTableAff->FEditionEnCours = false;
  if (LNumero == 0) {
    FTableAff->Rafraichir();
    return false;
  }
  if (AMode == cEditSelecCellule)
    RecalculerEtEcrire(AListe, LNumero, LContenu);
  ApresModificationContenu(LNumero, LContenu);
  FTableAff->FArticlesTouches.Inclure(LNumero);
  if (!AvecCoches(AListe)) {
    if (GetXi()->ArticleExiste(LNumero) && EstSelectionnable(AListe, ALigne, AColonne))
      FCoches.Inclure(LNumero);
    else
      FCoches.Vider();
  }
  return true;
}

template <class T>
bool TContenuSelecAff<T>::ValiderEditionLigne(TListeSelec* AListe, TypeEtatValidation AEtat, int32_t& ALigne)
{
  const uint32_t LNumero = FEditeur->OnMultiEdit(AListe, AEtat, ALigne);
  if (LNumero != 0 && AEtat == cValidationOk) {
    T LContenu = GetXi()->LireOuErreur(LNumero);  // an article gone during the edit is an error
    RecalculerEtEcrire(AListe, LNumero, LContenu);
    FTableAff->FArticlesTouches.Inclure(LNumero);
    ApresModificationContenu(LNumero, LContenu);
  }
  return LNumero != 0;
}

template <class T>
void TContenuSelecAff<T>::SurCreationLigne(TListeSelec* AListe, TypeEtatValidation AEtat)
{
  const uint32_t LNumero = FEditeur->OnNouveau(AListe, AEtat);
  if (AEtat != cValidationDebut)
    FTableAff->FContenuDefaut = T{};
  T LContenu;
  if (LNumero == 0 || !GetXi()->LireArticle(LNumero, LContenu))
    return;
  RecalculerEtEcrire(AListe, LNumero, LContenu);
  FTableAff->FArticlesTouches.Inclure(LNumero);
  if (!AvecCoches(AListe)) {
    FCoches.Vider();
    if (!AListe->GetOptions().Contient(cSelecItererCreation))
      FCoches.Inclure(LNumero);
  }
  ApresModificationContenu(LNumero, LContenu);
}

template <class T>
int32_t TContenuSelecAff<T>::GetRangInsertion(TListeSelec* AListe, const std::string& ATexte)
{
  if (!AListe->GetOptions().Contient(cSelecParseurSurColonneDeTri))
    return TContenuSelec::GetRangInsertion(AListe, ATexte);
  const T LCherche = ContenuRecherche(AListe, ATexte, AListe->GetTriColonne1());
  const int32_t LNombre = GetNombreLignes(AListe);
  for (int32_t L = 0; L < LNombre; ++L) {
    uint32_t LNumero = 0;
    T LContenu;
    if (EstLigneRecherchable(AListe, L) && LireLigne(L, LNumero, LContenu) && FTableAff->ComparerContenus(LContenu, LCherche) >= 0)
      return L;
  }
  return LNombre - 1;
}

template <class T>
void TContenuSelecAff<T>::SurChangementTri(TListeSelec* AListe, int32_t AColonneTri1, int32_t AColonneTri2)
{
  const int32_t LColonnes[] = {AColonneTri1, AColonneTri2};
  // Before the list shows anything there is no order to rebuild yet.
  FTableAff->DefinirColonnesTri(LColonnes, AListe->AffichageInitialise());
}

template <class T>
std::string TContenuSelecAff<T>::GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne)
{
  if (AColonne == -1)
    return {};
  std::string LTexte;
  if (FEditeur->GetTexteStd(AListe, AColonne, ALigne, LTexte))
    return LTexte;
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigneRecalculee(ALigne, AColonne, LNumero, LContenu))
    return {};
  return FTableAff->GetTexte(LNumero, LContenu, AColonne);
}

template <class T>
bool TContenuSelecAff<T>::GetOptionsAffichageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne,
                                                     TypeOptionsAffichageCellule& AOptions)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigneRecalculee(ALigne, AColonne, LNumero, LContenu))
    return TContenuSelec::GetOptionsAffichageCellule(AListe, AColonne, ALigne, AOptions);
  return GetOptionsAffichageContenu(AListe, LNumero, LContenu, AColonne, ALigne, AOptions);
}

template <class T>
TVnPngImage* TContenuSelecAff<T>::GetImageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne,
                                                  TypeOptionsAffichageImageCellule& AOptions)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigne(ALigne, LNumero, LContenu))
    return nullptr;
  return GetImageContenu(AListe, LNumero, LContenu, AColonne, ALigne, AOptions);
}

template <class T>
TypeInfoChar TContenuSelecAff<T>::GetGlyphCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne,
                                                  TypeOptionsAffichageCellule& AOptions)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (!LireLigne(ALigne, LNumero, LContenu))
    return TypeInfoChar::Empty();
  return GetInfoCharContenu(AListe, LNumero, LContenu, AColonne, ALigne, AOptions);
}

template <class T>
void TContenuSelecAff<T>::SurDessinCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne,
                                           const TypeOptionsAffichageCellule& AOptions, TCanvas* ACanvas, const TRect& ARect)
{
  TypeOptionsAffichageCellule LOptions = AOptions;
  TRect LRect = ARect;
  if (FEditeur->DessinerCellule(AListe, AColonne, ALigne, LOptions, ACanvas, LRect))
    return;
  uint32_t LNumero = 0;
  T LContenu;
  if (LireLigneRecalculee(ALigne, AColonne, LNumero, LContenu))
    DessinerCelluleContenu(AListe, LNumero, LContenu, AColonne, ALigne, LOptions, ACanvas, LRect);
}

template <class T>
bool TContenuSelecAff<T>::EstCelluleVerrouillee(TListeSelec* AListe, int32_t AColonne, int32_t ALigne)
{
  return !FEditeur->EstEditable(AListe, AColonne, ALigne);
}

template <class T>
std::string TContenuSelecAff<T>::GetHintCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, bool& AForcer)
{
  uint32_t LNumero = 0;
  T LContenu;
  if (LireLigne(ALigne, LNumero, LContenu)) {
    std::string LHint = GetHintContenu(AListe, LNumero, LContenu, AColonne, ALigne, AForcer);
    if (!LHint.empty())
      return LHint;
  }
  return TContenuSelec::GetHintCellule(AListe, AColonne, ALigne, AForcer);
}

// The check states' definitions.
#include "CommunProduits/Affichage/Selections/ContenuSelecAffCoches.h"
