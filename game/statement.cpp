#include "game/statement.h"

Statement statement(const History& history, std::size_t i) {
    const Snapshot& before = history.snapshots().at(i - 1);
    const Snapshot& after = history.snapshots().at(i);
    const SeasonBookings& b = after.booked;
    Statement st{.nachalo = before.nalichnie,
                 .dohod = b.dohod,
                 .dividendy = b.dividendy,
                 .rashod = b.rashod,
                 .proisshestvia = b.proisshestvia,
                 .konec = after.nalichnie,
                 .procenti = b.procenti,
                 .rostkredita = b.rostkredita};
    st.sdelki = st.konec - st.nachalo - st.dohod - st.dividendy - st.rashod - st.proisshestvia;
    return st;
}
