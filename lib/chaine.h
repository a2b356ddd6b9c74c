// Heap texts and the text object that owns one.
//
// A heap text is a NUL-terminated byte string allocated with new[] and owned
// by exactly one holder, which releases it with delete[]. A null text given
// as a source counts as "". The free functions below return new heap texts
// owned by the caller, or work on a pointer variable that owns one (a slot).
#ifndef KUTO_LIB_CHAINE_H
#define KUTO_LIB_CHAINE_H

#include <cstdint>
#include <cstdio>

class chaine;

void liberemem(char* t);  // nothing for null

// New heap texts. Searches ignore the case of a to z, positions are 1-based
// and a count below 0 counts as 0; copiegauche and copiedroite give at most
// the whole text; superpose writes dessus over t from position p, growing
// the text as needed; newitemcar takes the part of the buffer before the
// first separator, trimmed, and leaves the rest in the buffer.
char* copiech(const char* t);
char* duptexte(const char* t);
char* concat2(const char* a, const char* b);
char* concat3(const char* a, const char* b, const char* c);
char* concat6(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f);
char* chainevide();
char* allouech(int16_t n);
char* repetecar(int16_t n, char c);
char* blancs(int16_t n);
char* remplacecopie(const char* t, const char* cherche, const char* remplacement);
char* repetetexte(int16_t n, const char* t);
char* superpose(const char* t, int16_t p, const char* dessus);
char* copiegauche(const char* t, int16_t n);
char* copiedroite(const char* t, int16_t n);
char* newitemcar(char* tampon, char separateur);

// Slots: the new text is always built before the old one is released.
// remplacepremier and remplacetous search ignoring case, and never search a
// replacement again; joinblanc and joinvirgule trim the join.
void libere(char*& s);
void assigne(char*& s, const char* t);
void videch(char*& s);
void recopie(char*& s);
void ajoute(char*& s, const char* a);
void ajoute2(char*& s, const char* a, const char* b);
void ajoute3(char*& s, const char* a, const char* b, const char* c);
void remplacepremier(char*& s, const char* cherche, const char* remplacement);
void remplacetous(char*& s, const char* cherche, const char* remplacement);
void adopte(char*& s, char* t);
void joinblanc(char*& s, const char* t);
void joinvirgule(char*& s, const char* t);

// Into a caller's buffer, which must have room for the whole result.
char* copietexte(char* dest, const char* t);
char* copiecat2(char* dest, const char* a, const char* b);
char* copiecat3(char* dest, const char* a, const char* b, const char* c);
char* copiecat4(char* dest, const char* a, const char* b, const char* c, const char* d);
char* copiecat5(char* dest, const char* a, const char* b, const char* c, const char* d, const char* e);
char* copiecat6(char* dest, const char* a, const char* b, const char* c, const char* d, const char* e, const char* f);

// A file path from a folder and a name, both trimmed: "/" between them,
// "\" turned into "/", doubled separators collapsed, ".." made ".".
void joinchemin(chaine& dest, const char* dossier, const char* nom);
char* joincheminbuf(char* dest, const char* dossier, const char* nom);

// The text object. contenu is never null between construction and
// destruction; it is "" when the object is empty. Every change that takes a
// text builds the new text before it releases the old one, so any source may
// be the object's own text (or point into it); the line readers litligne and
// lit release first, their source being the file. Texts move between objects
// by copy (affecte) or by handing a heap text over (prend), never by copying
// the object.
class chaine {
 public:
  char* contenu;

  chaine();
  ~chaine();
  chaine(const chaine&) = delete;
  chaine& operator=(const chaine&) = delete;

  // Emptying. libere leaves contenu null: it is the destructor's body, and
  // the object must get a text again before any other use.
  void vide();
  void libere();
  // For writers that fill the buffer in place: reserve empties the text and
  // gives room for n chars, agrandit keeps it and adds room for n more.
  void reserve(int16_t n);
  void agrandit(int16_t n);

  // Replacing the text; the assemble operations also return it.
  // prendgauche takes n chars from the front of the caller's buffer, champ
  // and champmaj its first comma item (trimmed; upper-cased by champmaj);
  // the buffer keeps the rest. The line readers (litligne, lit,
  // lignesuivante) take a line of any length ended by LF, CR, CR LF or
  // LF CR, without its trailing blanks, and set fin at the end of the file.
  void affecte(const char* t);
  void affecte2(const char* a, const char* b);
  void affecte3(const char* a, const char* b, const char* c);
  void affectechaine(const chaine& c);
  char* assemble2(const char* a, const char* b);
  char* assemble3(const char* a, const char* b, const char* c);
  char* assemble4(const char* a, const char* b, const char* c, const char* d);
  char* assemble5(const char* a, const char* b, const char* c, const char* d, const char* e);
  char* assemble6(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f);
  void affecten(const char* t, int16_t n);
  void affectepart(const char* t, int16_t debut, int16_t n);
  void prendgauche(char* tampon, int16_t n);
  void prend(char* t);
  void champ(char* tampon);
  void champmaj(char* tampon);
  void litligne(FILE* f, uint8_t& fin);
  void lit(FILE* f, uint8_t& fin);
  void lignesuivante(FILE* f, uint8_t& fin);

  // Texts made from a count or a pattern. suitecar runs from code a to code
  // b, down when b < a; diese fills the first "#" of the pattern, and
  // diese2 then the first "#" of that result, maybe one that r1 brought.
  void repete(const char* t, int16_t n);
  void repetecar(int16_t n, char c);
  void suitecar(int16_t a, int16_t b);
  void diese(const char* modele, const char* remplacement);
  void diese2(const char* modele, const char* r1, const char* r2);
  void dieseint(const char* modele, int32_t n);
  void diese2int(const char* modele, int32_t n1, int32_t n2);

  // Changes to the text. ajouteitem adds "," unless t ends with one;
  // ajoutepart starts at the 1-based debut; complete pads with blanks and
  // completecar with the first char of t, up to n chars, and neither
  // shortens; indente sets the leading blanks to exactly n; searches ignore
  // case, and remplacetout never searches a replacement again.
  void ajoute(const char* a);
  void ajoute2(const char* a, const char* b);
  void ajoute3(const char* a, const char* b, const char* c);
  void ajouteitem(const char* t);
  void ajoutepart(const char* t, int16_t debut, int16_t n);
  void ajoutecar(int16_t n, char c);
  void complete(int16_t n);
  void completecar(const char* t, int16_t n);
  void otedebut();
  void otefin();
  void indente(int16_t n);
  void remplace(const char* cherche, const char* remplacement);
  void remplacetout(const char* cherche, const char* remplacement);

  // Reading. texte lends the text until the next change; car is 0 outside
  // 1..length; the comparisons ignore case, egaletrim also the text's
  // blanks around; extrait (clipped to the text) and copie give heap texts
  // that the caller owns; ecrit adds CR LF.
  char* texte() const { return contenu; }
  int16_t longueur() const;
  bool estvide() const { return contenu[0] == 0; }
  bool nonvide() const { return contenu[0] != 0; }
  char car(int16_t i) const;
  bool egale(const char* t) const;
  bool egale2(const char* a, const char* b) const;
  bool egale3(const char* a, const char* b, const char* c) const;
  bool egaletrim(const char* t) const;
  bool debutpar(const char* t) const;
  char* extrait(int16_t debut, int16_t n) const;
  char* copie() const;
  void ecrit(FILE* f) const;

 private:
  // Replaces contenu by t (a fresh heap text), releasing the old text last.
  void installe(char* t);
};

#endif
