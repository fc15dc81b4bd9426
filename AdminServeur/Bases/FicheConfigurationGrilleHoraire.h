#pragma once
// The time grid of a new, empty database: the first day of the week, the working days, how many
// sequences a day holds and how long each lasts, into how many steps a sequence is divided, and
// the cycle. The dialog edits a copy of the record the server's base adapter filled with the
// country's defaults; the read-only frame shows the grid of a loaded base.
//
//   TypeParametresGrilleNouvelleBase LGrille;
//   LGrille.InitSelonPays(FRANCE, PVN_BREVANE);
//   if (ParametrerGrilleNouvelleBase(LGrille)) ...   // the user validated
//
// Day names are the foundation's French names. Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "AdminServeur/Bases/FicheEditDuree.h"
#include "AdminServeur/Serveurs/I_DialoguesFichiersBase.h"
#include "AdminServeur/Serveurs/I_GestionAProposBaseHlv.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Fondation/Type_CritereMeilleurePlace.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFicheConfigurationGrilleHoraire;
class TVnButton;
class TVnCheckBox;
class TVnComboBox;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnRadioButton;
class TVnSkinPanel;

VN_RESOURCESTRING(GrilleHoraire_RS_Titre, "Paramétrage de la grille horaire");
VN_RESOURCESTRING(GrilleHoraire_RS_PremierJour, "Choisissez le premier jour de la semaine");
VN_RESOURCESTRING(GrilleHoraire_RS_DecoupageJournee, "Découpage d'une journée");
VN_RESOURCESTRING(GrilleHoraire_RS_InfoSequences1, "La durée d'une séquence sert au calcul des services des professeurs.");
VN_RESOURCESTRING(GrilleHoraire_RS_InfoSequences2,
                  "10 séquences de 60 minutes correspondent à une journée se déroulant entre 8h00 et 18h00.");
VN_RESOURCESTRING(GrilleHoraire_RS_AttentionSTSWEB,
                  "Attention, une durée différente de 60 min pourrait fausser ou bloquer le retour vers STSWEB");
VN_RESOURCESTRING(GrilleHoraire_RS_NombreSequences, "Nombre de séquences :");
VN_RESOURCESTRING(GrilleHoraire_RS_DureeSequence, "Durée d'une séquence :");
VN_RESOURCESTRING(GrilleHoraire_RS_HintEditerDuree, "Modifier la durée définie pour une séquence");
VN_RESOURCESTRING(GrilleHoraire_RS_DureeTotale, "Durée totale d'une journée :");
VN_RESOURCESTRING(GrilleHoraire_RS_DecoupageSequence, "Découpage d'une séquence");
VN_RESOURCESTRING(GrilleHoraire_RS_InfoPasHoraire, "Le découpage des séquences permet de créer des cours en demi-heure, quart d'heure...");
VN_RESOURCESTRING(
  GrilleHoraire_RS_AvertissementDecoupage_DD,
  "Le découpage en %0:d complexifie le calcul de l'emploi du temps, ne l'utilisez que si vous devez gérer des cours en %1:d "
  "minutes");
VN_RESOURCESTRING(GrilleHoraire_RS_Aucun, "Aucun");
VN_RESOURCESTRING(GrilleHoraire_RS_En_D, "en %d");
VN_RESOURCESTRING(GrilleHoraire_RS_DureePasHoraire, "Durée de chaque pas horaire :");
VN_RESOURCESTRING(GrilleHoraire_RS_JoursOuvres, "Choisissez vos jours ouvrés (en blanc)");
VN_RESOURCESTRING(
  GrilleHoraire_RS_InfoJoursOuvres,
  "Votre semaine peut comporter de 1 à 7 jours que vous enlevez ou remettez d'un clic. Les jours en gris ne seront pas pris "
  "en compte dans la base.");
VN_RESOURCESTRING(GrilleHoraire_RS_DefinitionCycle, "Définition du cycle");
VN_RESOURCESTRING(GrilleHoraire_RS_CycleSemaine_SS, "Cycle d'une semaine (du %s au %s)");
VN_RESOURCESTRING(GrilleHoraire_RS_CyclePersonnalise, "Cycle personnalisé");
VN_RESOURCESTRING(GrilleHoraire_RS_LibJoursOuvres, "jours ouvrés");
VN_RESOURCESTRING(GrilleHoraire_RS_MasquerFeries, "Ignorer les vacances et jours fériés dans les cycles");
VN_RESOURCESTRING(GrilleHoraire_RS_Valider, "Valider");
VN_RESOURCESTRING(GrilleHoraire_RS_Annuler, "Annuler");
VN_RESOURCESTRING(GrilleHoraire_RS_ZeroSequence, "0 séquence");
VN_RESOURCESTRING(GrilleHoraire_RS_UneSequence_D, "%d séquence");
VN_RESOURCESTRING(GrilleHoraire_RS_Sequences_D, "%d séquences");
VN_RESOURCESTRING(GrilleHoraire_RS_TitreEditeurDuree, "Modifier la durée d'une séquence");
VN_RESOURCESTRING(GrilleHoraire_RS_InviteEditeurDuree, "Durée d'une séquence");
VN_RESOURCESTRING(GrilleHoraire_RS_InfoEditeur1,
                  "La durée des séquences est utilisée pour le calcul des heures de services des professeurs.");
VN_RESOURCESTRING(GrilleHoraire_RS_InfoEditeur2,
                  "Conservez la durée par défaut de 60 min si une séquence correspond à une heure de service pour vos professeurs.");
VN_RESOURCESTRING(GrilleHoraire_RS_InfoEditeur3, "En modifiant cette durée, vous impacterez la durée de leurs services.");
VN_RESOURCESTRING(
  GrilleHoraire_RS_InfoEditeur4,
  "Vous pourrez personnaliser la durée réelle des cours (par exemple 55 min) en modifiant les libellés horaires une fois la "
  "base créée (depuis le menu Paramètres).");
VN_RESOURCESTRING(GrilleHoraire_RS_ConfirmerDuree, "Confirmez-vous la modification de la durée d'une séquence ?");
VN_RESOURCESTRING(GrilleHoraire_RS_UnJourOuvre, "Il faut au moins un jour ouvré.");

// "0 séquence", "%d séquence", "%d séquences"; below 10 with a blank in front.
std::string TexteNbSequences(int32_t ANombre);
// min(24, whole sequences of that duration in a day).
int32_t NombreMaxSequences(TypeDuree ADureeSequence);
// Whether a sequence of that duration divides into ADivision steps of whole minutes.
bool DivisionAutorisee(TypeDuree ADureeSequence, uint32_t ADivision);
// The working days after the first day moved by ADecalage positions: position i takes the old
// position (ADecalage + i) mod 7, and the new first day works.
TypeJoursOuvres TournerJoursOuvres(const TypeJoursOuvres& AJours, uint32_t ADecalage);

// One cell of the working-days list: the day at its position, white when it works, grey when not.
class TInfoColonneListeJoursOuvres : public TVnInfoColonneClientGraphique
{
  VN_CLASSE(TInfoColonneListeJoursOuvres, TVnInfoColonneClientGraphique)
public:
  TInfoColonneListeJoursOuvres() = default;
  void CreateCol(TFicheConfigurationGrilleHoraire* AFiche, TVnSkinListe* AListe, int32_t AIndice, int32_t ALargeur);
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;

private:
  TFicheConfigurationGrilleHoraire* FFiche = nullptr;  // weak: the dialog owns the list
  int32_t FIndice = 0;
};

class TFicheConfigurationGrilleHoraire : public TVnSkinForm
{
  VN_CLASSE(TFicheConfigurationGrilleHoraire, TVnSkinForm)
public:
  // Bound to the caller's working copy, which outlives the dialog.
  TFicheConfigurationGrilleHoraire(TComponent* AOwner, TypeParametresGrilleNouvelleBase& AParametres);

  // Prepares the controls from the copy (done once, before the dialog shows).
  void Preparer();
  // The handlers, public for the tests.
  void CBPremierJourChange(TObject* ASender);
  void BasculerJourOuvre(int32_t APosition);
  void ListeJoursOuvresMouseDown(TObject* ASender, TMouseButton AButton, TShiftState AShift, int AX, int AY);
  void CBSequencesChange(TObject* ASender);
  void BtnEditerDureeSequenceClick(TObject* ASender);
  void RBUnePlaceClick(TObject* ASender);
  void RBCycleClcick(TObject* ASender);
  void ComboNBJoursCyclesChange(TObject* ASender);
  void OKBtnClick(TObject* ASender);
  // Opens the duration editor; replaceable by the tests.
  std::function<bool(TypeParamsEditDuree&)> EditeurDuree;

  const TypeParametresGrilleNouvelleBase& Parametres() const { return FParametres; }
  const TypeParamsEditDuree& ParamsEditDuree() const { return FParamsEditDuree; }
  int32_t Nmax() const { return FNmax; }
  uint32_t DivisionChoisie() const;
  TVnComboBox* CBPremierJour() const { return FCBPremierJour; }
  TVnComboBox* CBSequences() const { return FCBSequences; }
  TVnComboBox* ComboNBJoursCycles() const { return FComboNBJoursCycles; }
  TVnLabel* LabelDureeSequence_Valeur() const { return FLabelDureeSequence_Valeur; }
  TVnLabel* LabelCalculDureeTotale() const { return FLabelCalculDureeTotale; }
  TVnLabel* LabelCalculDureePasHoraire() const { return FLabelCalculDureePasHoraire; }
  TVnLabel* LabelPasHoraireInfo2() const { return FLabelPasHoraireInfo2; }
  TVnLabel* LabelSequencesInfo1() const { return FLabelSequencesInfo1; }
  TVnRadioButton* RBPlaces(size_t AIndice) const { return FRBPlaces[AIndice]; }
  TVnRadioButton* RBCycleDUneSemaine() const { return FRBCycleDUneSemaine; }
  TVnRadioButton* RBCyclePersonnalise() const { return FRBCyclePersonnalise; }
  TVnCheckBox* CBMasquerFeries() const { return FCBMasquerFeries; }
  TVnSkinListe* ListeJoursOuvres() const { return FListeJoursOuvres; }

  // The divisions of the six buttons, in order.
  static constexpr std::array<uint32_t, 6> Divisions = {1, 2, 3, 4, 6, 12};

protected:
  void ConstruireFiche() override;

private:
  void ActualiserSequences(int32_t ANombreVoulu);
  void ActualiserTotal();
  void ActualiserPas();
  void ActualiserInfoSequences();
  void ActualiserCycleSemaine();
  void RemplirPremierJour();
  void RecalculerLongueurCycle();
  TypeModeGrillesKlt ModeChoisi() const;
  std::string TexteDuree(TypeDuree ADuree) const;

  TypeParametresGrilleNouvelleBase& FParametres;
  TypeParamsEditDuree FParamsEditDuree;
  int32_t FNmax = 24;
  // Owned by the form.
  TVnComboBox* FCBPremierJour = nullptr;
  TVnLabel* FLabelSequencesInfo1 = nullptr;
  TVnComboBox* FCBSequences = nullptr;
  TVnLabel* FLabelDureeSequence_Valeur = nullptr;
  TVnFlatBoutonImage* FBtnEditerDureeSequence = nullptr;
  TVnLabel* FLabelCalculDureeTotale = nullptr;
  TVnLabel* FLabelPasHoraireInfo2 = nullptr;
  std::array<TVnRadioButton*, 6> FRBPlaces{};
  TVnLabel* FLabelCalculDureePasHoraire = nullptr;
  TVnSkinListe* FListeJoursOuvres = nullptr;
  TVnRadioButton* FRBCycleDUneSemaine = nullptr;
  TVnRadioButton* FRBCyclePersonnalise = nullptr;
  TVnComboBox* FComboNBJoursCycles = nullptr;
  TVnCheckBox* FCBMasquerFeries = nullptr;
  TVnButton* FOKBtn = nullptr;
  TVnButton* FCancelBtn = nullptr;
};

VN_RESOURCESTRING(StructureGrille_RS_Jours, "Jours");
VN_RESOURCESTRING(StructureGrille_RS_PremierJour, "Premier jour :");
VN_RESOURCESTRING(StructureGrille_RS_JoursOuvres, "Jours ouvrés :");
VN_RESOURCESTRING(StructureGrille_RS_DefinitionCycle, "Définition du cycle :");
VN_RESOURCESTRING(StructureGrille_RS_DecoupageJournee, "Découpage de la journée");
VN_RESOURCESTRING(StructureGrille_RS_NombreSequences, "Nombre de séquences :");
VN_RESOURCESTRING(StructureGrille_RS_DureeSequence, "Durée de la séquence :");
VN_RESOURCESTRING(StructureGrille_RS_DecoupageSequence, "Découpage d'une séquence :");
VN_RESOURCESTRING(StructureGrille_RS_Sequences_D, "%d séquences");
VN_RESOURCESTRING(StructureGrille_RS_Minutes_D, "%d min");
VN_RESOURCESTRING(StructureGrille_RS_DureePas_S, "(Durée du pas horaire : %s)");
VN_RESOURCESTRING(StructureGrille_RS_CyclePersonnalise_D, "Cycle personnalisé de %d jours ouvrés");
VN_RESOURCESTRING(StructureGrille_RS_CycleSemaine, "Cycle d'une semaine");

// The texts of the summary of a loaded base's grid.
struct TypeTextesStructureGrille
{
  std::string PremierJour, JoursOuvres, Cycle, Sequences, DureeSequence, Decoupage;
};
TypeTextesStructureGrille TextesStructureGrille(const TypeInfoParametresGrille& AInfo);

// The grid of a loaded base, read-only, filled once from the dialog's data.
class TFrameInfoStructureGrille : public TVnSkinFrame
{
  VN_CLASSE(TFrameInfoStructureGrille, TVnSkinFrame)
public:
  TFrameInfoStructureGrille(TComponent* AOwner, const IPtr<IGestionAProposBaseHlv>& ADonnees);
  const TypeTextesStructureGrille& Textes() const { return FTextes; }

protected:
  void ConstruireFrame() override;

private:
  IPtr<IGestionAProposBaseHlv> FDonnees;
  TypeTextesStructureGrille FTextes;
};

// The grid dialog for the server's base adapter; registered by ModulesBases.
class TParametrageGrilleNouvelleBase : public TObjetInterfacable, public IParametrageGrilleNouvelleBase
{
  VN_CLASSE(TParametrageGrilleNouvelleBase, TObjetInterfacable, IParametrageGrilleNouvelleBase)
public:
  bool ParametrerGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres) override;
};

// Modal over a copy; the record gets the copy back whatever the outcome; true only through OK.
bool ParametrerGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres);
