<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>autosave</name>
    <message>
        <location filename="../../screens/persist/autosave.cpp" line="+74"/>
        <source>Игра не сохранена автоматически в папку %1 (%2); она продолжается как обычно</source>
        <translation>The game could not be autosaved to the folder %1 (%2); play goes on as usual</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Автосохранение</source>
        <translation>Autosave</translation>
    </message>
</context>
<context>
    <name>bankir</name>
    <message>
        <location filename="../../screens/trade/bankir.cpp" line="+58"/>
        <location line="+10"/>
        <source>Банк</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>     Взять ссуду</source>
        <translation>     Take a loan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сделать вклад</source>
        <translation>Make a deposit</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Взять ссуду %1</source>
        <translation>Borrow %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вернуть %1</source>
        <translation>Repay %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вложить %1</source>
        <translation>Deposit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Снять со вклада %1</source>
        <translation>Withdraw %1</translation>
    </message>
</context>
<context>
    <name>betting_table</name>
    <message>
        <location filename="../../screens/casino/betting_table.cpp" line="+12"/>
        <source>Одна ставка - 10 фишек</source>
        <translation>One bet - 10 chips</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>6 ставок - 80 фишек</source>
        <translation>6 bets - 80 chips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 ставок - 75 фишек</source>
        <translation>5 bets - 75 chips</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4 ставки - 70 фишек</source>
        <translation>4 bets - 70 chips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 ставки - 70 фишек</source>
        <translation>3 bets - 70 chips</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 ставки - 80 фишек</source>
        <translation>2 bets - 80 chips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 ставка - 110 фишек</source>
        <translation>1 bet - 110 chips</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ставка на %1</source>
        <translation>Bet on %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Крутить рулетку</source>
        <translation>Spin the wheel</translation>
    </message>
</context>
<context>
    <name>birja</name>
    <message>
        <location filename="../../screens/trade/birja.cpp" line="+25"/>
        <source>доход в сезон</source>
        <translation>season income</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>состояние компании</source>
        <translation>company worth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>купля</source>
        <translation>buy price</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>продажа</source>
        <translation>sell price</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%акций</source>
        <translation>%stake</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+2"/>
        <source>Биржа</source>
        <translation>Stock Exchange</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Компания             | доход в сезон  |   состояние компании   |        купля       |       продажа   |  %акций</source>
        <translation>Company              | season income  |             company worth   |   buy price       |        sell price   |   %stake</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Продать 1% %1</source>
        <translation>Sell 1% of %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Купить 1% %1</source>
        <translation>Buy 1% of %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Продать 1 процент акций компании %1</source>
        <translation>Sell a 1 percent stake in %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Купить 1 процент акций компании %1</source>
        <translation>Buy a 1 percent stake in %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>buyshell</name>
    <message>
        <location filename="../../screens/trade/buyshell.cpp" line="+43"/>
        <source>Купля/Продажа</source>
        <translation>Buy/Sell</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Производство</source>
        <translation>Production</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Личное имущество</source>
        <translation>Personal property</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Личное подчинение</source>
        <translation>Personal staff</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Рабочий</source>
        <translation>Worker</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: цена</source>
        <translation>%1: price</translation>
    </message>
</context>
<context>
    <name>casino_entrance</name>
    <message>
        <location filename="../../art/casino_entrance.cpp" line="+40"/>
        <source>КАЗИНО</source>
        <translation>CASINO</translation>
    </message>
</context>
<context>
    <name>game_files</name>
    <message>
        <location filename="../../screens/persist/game_files.cpp" line="+31"/>
        <source>игра слишком велика для файла записи</source>
        <translation>the game is too big for a save file</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Не удалось загрузить игру из файла %1 (%2)</source>
        <translation>Could not load the game from the file %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ошибка загрузки</source>
        <translation>Load error</translation>
    </message>
</context>
<context>
    <name>kapsavegame</name>
    <message>
        <location filename="../../screens/persist/kapsavegame.cpp" line="+15"/>
        <source>Не удалось сохранить игру в файл %1 (%2)</source>
        <translation>Could not save the game to the file %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ошибка записи</source>
        <translation>Write error</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Игра сохранена в файл %1, но диск не подтвердил запись (%2)</source>
        <translation>The game was saved to the file %1, but the disk did not confirm it (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Запись не подтверждена</source>
        <translation>Save not confirmed</translation>
    </message>
</context>
<context>
    <name>kazino</name>
    <message>
        <location filename="../../screens/casino/kazino.cpp" line="+57"/>
        <source>Казино</source>
        <translation>Casino</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Денег:  </source>
        <translation>Cash:  </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Денег</source>
        <translation>Cash</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Обменять деньги на фишки:</source>
        <translation>Trade your cash for chips:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Всего:      Сумма:</source>
        <translation>Sets:         Chips:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Купить</source>
        <translation>Buy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Купить %1 фишек за %2</source>
        <translation>Buy %1 chips for %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Куплено наборов по %1 фишек</source>
        <translation>Sets of %1 chips bought</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Фишек в наборах по %1 фишек</source>
        <translation>Chips in sets of %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Всего фишек</source>
        <translation>Chips in all</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Обменять фишки и уйти</source>
        <translation>Cash in chips and leave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Строка внизу</source>
        <translation>Bottom line</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Денег:</source>
        <translation>Cash:</translation>
    </message>
</context>
<context>
    <name>lohotron</name>
    <message>
        <location filename="../../screens/casino/lohotron.cpp" line="+21"/>
        <source>JACKPOT 50 фишек</source>
        <translation>JACKPOT 50 chips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>35 фишек</source>
        <translation>35 chips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>20 фишек</source>
        <translation>20 chips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>55 фишек</source>
        <translation>55 chips</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Дёрнуть рычаг лохотрона</source>
        <translation>Pull the sucker machine's lever</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Лохотрон стоимость - 5 фишек</source>
        <translation>Sucker machine - 5 chips a go</translation>
    </message>
</context>
<context>
    <name>payvhod</name>
    <message>
        <location filename="../../screens/casino/payvhod.cpp" line="+38"/>
        <source>Вход в казино</source>
        <translation>Casino entrance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Заплатите за вход 500$</source>
        <translation>Pay 500$ to get in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Заплатить</source>
        <translation>Pay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Натравить охрану</source>
        <translation>Sic the guards</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уйти</source>
        <translation>Leave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>У вас нет 500$</source>
        <translation>You don't have 500$</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+10"/>
        <source>Нет</source>
        <translation>No dice</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>У вас нет охраны</source>
        <translation>You have no guards</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <location filename="../../screens/season/report.cpp" line="+44"/>
        <location line="+3"/>
        <source>Итоги сезона:</source>
        <translation>Season results:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Итоги сезона: %1 %2</source>
        <translation>Season results: %1 %2</translation>
    </message>
</context>
<context>
    <name>savegame</name>
    <message>
        <location filename="../../screens/persist/savegame.cpp" line="+21"/>
        <source>Введите имя записываемой игры</source>
        <translation>Enter a name for the game to save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нет имени</source>
        <translation>No name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выберите имя ранее записанной игры из списка</source>
        <translation>Pick a saved game from the list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выберите имя игры</source>
        <translation>Pick a game</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ошибка чтения</source>
        <translation>Read error</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Соранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Введите имя файла:</source>
        <translation>Enter a file name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Выбирете файл игры из списка:</source>
        <translation>Pick a game file from the list:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Выйти</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Не удалось прочитать диск %1 (%2)</source>
        <translation>Could not read the drive %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось прочитать папку %1 (%2)</source>
        <translation>Could not read the folder %1 (%2)</translation>
    </message>
</context>
<context>
    <name>zdorov</name>
    <message>
        <location filename="../../screens/health/zdorov.cpp" line="+22"/>
        <source>Здоровье</source>
        <translation>Health</translation>
    </message>
</context>
</TS>
