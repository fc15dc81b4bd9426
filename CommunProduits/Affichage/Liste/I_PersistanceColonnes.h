#pragma once
// How a list keeps, per user and per screen, the arrangement of its columns: it writes to and
// reads from the IPersistanceColonnes a screen provides, column by column, keyed by the column's
// name; and how a column it does not know is made from its name (IInstanciateurInfoColonne),
// when a saved arrangement names it.
//
//   APersistance->DebutEcriture(GetCurrentPPI(), 0xE7);
//   APersistance->EcrireLargeur(LColonne->Nom, LColonne->Largeur);
//   ...
//   int32_t LLargeur = 0;
//   if (APersistance->LireLargeur(LColonne->Nom, LLargeur, GetCurrentPPI()))
//     LColonne->Largeur = LLargeur;   // no answer: the column keeps its width

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Interface.h"

class TAbstractInfoColonne;
class TVarneListe;

// What a read or a write of the arrangement covers (one byte, the parts or-ed).
enum : uint8_t {
  ccOrdre = 0x01,  // 1-based position of each column
  ccLargeurs = 0x02,  // Largeur and LargeurMM, only for a list whose columns may be sized
  ccVisibilite = 0x04,
  ccAutorisees = 0x08,  // the user may show the column
  ccEditables = 0x10,
  ccTris = 0x20,  // which sort cursor sorts the column, and its direction
  ccColonnesFigees = 0x40,
  ccNiveaux = 0x80,  // number of grouping levels and the current one
  // What the list saves by itself when it goes: neither the permissions nor the editability,
  // which belong to the screen.
  ccSauvegardeAutomatique = 0xE7,
};

// A read answers false when the store has no value; the list then keeps its own. Widths are
// stored at the DPI given to DebutEcriture and read at the DPI given to LireLargeur.
struct IPersistanceColonnes : IInterface
{
  VN_IID(IPersistanceColonnes, "{1C33FD59-A6CD-4EBD-B614-CCC74E4279B3}");
  // Opens a write of the parts that AFlags selects, at the list's current DPI.
  virtual void DebutEcriture(int32_t APPI, uint8_t AFlags) = 0;
  virtual bool ColonneConnue(const std::string& ANom) = 0;
  [[nodiscard]] virtual bool LireLargeur(const std::string& ANom, int32_t& ALargeur, int32_t APPI) = 0;
  [[nodiscard]] virtual bool LireLargeurMM(const std::string& ANom, int32_t& ALargeurMM) = 0;
  [[nodiscard]] virtual bool LireAutorisee(const std::string& ANom, bool& AAutorisee) = 0;
  [[nodiscard]] virtual bool LireEditable(const std::string& ANom, bool& AEditable) = 0;
  // The 1-based position.
  [[nodiscard]] virtual bool LireRang(const std::string& ANom, int32_t& ARang) = 0;
  [[nodiscard]] virtual bool LireVisible(const std::string& ANom, bool& AVisible) = 0;
  // The sort (1 or 2) that sorts the column, and its direction (1 ascending, -1 descending)
  // when AAvecSens.
  [[nodiscard]] virtual bool LireTri(const std::string& ANom, int32_t& ANumeroTri, bool& AAvecSens, int8_t& ASens) = 0;
  [[nodiscard]] virtual bool LireNombreColonnesFigees(int32_t& ANombre) = 0;
  [[nodiscard]] virtual bool LireNiveaux(int32_t& ANombreNiveaux, int32_t& ANiveauCourant) = 0;
  virtual void EcrireRang(const std::string& ANom, int32_t ARang) = 0;
  virtual void EcrireLargeur(const std::string& ANom, int32_t ALargeur) = 0;
  virtual void EcrireLargeurMM(const std::string& ANom, int32_t ALargeurMM) = 0;
  virtual void EcrireVisible(const std::string& ANom, bool AVisible) = 0;
  virtual void EcrireAutorisee(const std::string& ANom, bool AAutorisee) = 0;
  virtual void EcrireEditable(const std::string& ANom, bool AEditable) = 0;
  virtual void EcrireNombreColonnesFigees(int32_t ANombre) = 0;
  virtual void EcrireNiveaux(int32_t ANombreNiveaux, int32_t ANiveauCourant) = 0;
  // ANumeroTri -1 when the column sorts nothing.
  virtual void EcrireTri(const std::string& ANom, bool ATrouve, int32_t ANumeroTri, bool AAvecSens, int8_t ASens) = 0;
};

// The persistence source a grid may be bound to also tells the names of the columns in the order
// the store holds them, so that a column the list no longer shows keeps its stored place.
struct ISourcePersistanceColonnes : IInterface
{
  VN_IID(ISourcePersistanceColonnes, "{6F0B2C4E-93A1-4D57-8E2B-5A7C1D3E9F40}");
  virtual std::vector<std::string> NomsColonnesStockees() = 0;
};

struct IInstanciateurInfoColonne : IInterface
{
  VN_IID(IInstanciateurInfoColonne, "{2C039F8A-0119-48E1-8207-1CA26FF76E1C}");
  // A new descriptor for the column of that name, for that list and that persistence source;
  // nil when the name means nothing to the screen. The list takes ownership once it adds it.
  virtual TAbstractInfoColonne* CreerInfoColonne(const std::string& ANom, const IPtr<IInterface>& ASource, TVarneListe* AListe) = 0;
};
